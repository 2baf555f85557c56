#!/usr/bin/perl
# A SOAP::Lite client (RPC/encoded SOAP 1.1) calling marlio-sim: prints what it understood.
# Arguments: endpoint address, namespace URI.
use strict;
use warnings;
use utf8;
use SOAP::Lite;

binmode STDOUT, ':encoding(UTF-8)';
my ($endpoint, $namespace) = @ARGV;
my $soap = SOAP::Lite->proxy($endpoint)->uri($namespace)->on_action(sub { sprintf '"%s/%s"', @_ });

sub int_param { SOAP::Data->name($_[0] => $_[1])->type('int') }
sub string_param { SOAP::Data->name($_[0] => $_[1])->type('string') }

sub call_or_die {
    my $som = $soap->call(@_);
    die 'fault: ' . $som->faultstring . "\n" if $som->fault;
    return $som;
}

my $versions = call_or_die('getversions' => int_param(ifmodifiedsince => 0));
print 'qor_version=', $versions->valueof('//getversionsResponse/data')->{qor_version}, "\n";

my $regions = call_or_die('getregions' => int_param(ifmodifiedsince => 0))->valueof('//getregionsResponse/data');
print 'regions=', scalar(@$regions), "\n";
print 'region20=', $regions->[19]{name}, "\n";

my $login = call_or_die('dologin', string_param(userbase_login => 'demo'),
    string_param(userbase_password => 'fe01ce2a7fbac8fafaed7c982a04e229'), string_param(userbase_note => ''));
print 'userbase_id=', $login->valueof('//dologinResponse/userbase_id'), "\n";

# A listing sent the way this toolkit sends structures: inline, not as multi-reference values.
my $product = SOAP::Data->name(product => \SOAP::Data->value(
    int_param(product_id => 77),
    string_param(product_title => "Inline küldött tétel"),
    int_param(product_quantity => 1),
    int_param(product_start_price => 1500),
    int_param(duration => 7),
    int_param(product_category_id => 1004),
    int_param(product_region_id => 13),
    int_param(product_country_id => 506),
    SOAP::Data->name(product_csp => [
        SOAP::Data->name(item => \SOAP::Data->value(int_param(csp_id => 1), string_param(csp_value => '101')))
            ->type('product_set_csp')
    ])->type('SOAP-ENC:Array'),
))->type('marlioproduct');
my $upload = call_or_die('doupload', string_param(userbase_login => 'demo'),
    string_param(userbase_password => 'fe01ce2a7fbac8fafaed7c982a04e229'), $product);
my $result = $upload->valueof('//douploadResponse/result');
print 'upload=', $upload->valueof('//douploadResponse/returncode'), ' tmpid=', $result->{tmpid},
    ' product_id=', ($result->{product_id} > 0 ? 'yes' : 'no'), "\n";
