#!/usr/bin/perl
# A SOAP::Lite server (RPC/encoded SOAP 1.1) standing in for the marketplace: serves a service
# description at /MarlioWsdl.wsdl and answers getversions, doupload and dologin.
use strict;
use warnings;
use utf8;
use HTTP::Daemon;
use HTTP::Response;
use SOAP::Transport::HTTP;

package MarlioServer;

sub getversions {
    return SOAP::Data->name(returncode => 1)->type('int'),
        SOAP::Data->name(returntext => "rendben ő")->type('string'),
        SOAP::Data->name(data => {categories => '10', regions => '20', countries => '30',
                                  qor_version => SOAP::Data->type(int => 27),
                                  qor_pageurl => 'http://x/', qor_downloadurl => 'http://x/d'})->type('versions');
}

# Reports what arrived of the listing, so the caller can check the multi-reference request.
sub doupload {
    my ($class, $login, $password, $product) = @_;
    my @pictures = @{$product->{product_image} || []};
    my @properties = @{$product->{product_csp} || []};
    my $text = sprintf('login=%s title=%s pictures=%d first=%d/%d properties=%d/%s', $login,
        $product->{product_title}, scalar(@pictures), $pictures[0]{picid}, length($pictures[0]{pic}),
        scalar(@properties), $properties[1]{csp_value});
    return SOAP::Data->name(returncode => 1)->type('int'),
        SOAP::Data->name(returntext => $text)->type('string'),
        SOAP::Data->name(result => {product_id => SOAP::Data->type(int => 4242),
                                    tmpid => SOAP::Data->type(int => $product->{product_id}),
                                    returncode => SOAP::Data->type(int => 1), returntext => 'ok'})
            ->type('productresult');
}

sub dologin {
    die SOAP::Fault->faultcode('Server')->faultstring("A bejelentkezés szünetel");
}

package main;

my $daemon = HTTP::Daemon->new(LocalAddr => '127.0.0.1', LocalPort => 0, ReuseAddr => 1) or die "no socket\n";
my $port = $daemon->sockport;
$| = 1;
print "listening on http://127.0.0.1:$port\n";
my $wsdl = qq(<?xml version="1.0"?><definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
  xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"><service name="MarlioServer"><port name="MarlioServerPort">
  <soap:address location="http://127.0.0.1:$port/soap"/></port></service></definitions>);
my $server = SOAP::Transport::HTTP::Server->new->dispatch_to('MarlioServer');
while (my $connection = $daemon->accept) {
    while (my $request = $connection->get_request) {
        if ($request->method eq 'GET') {
            $connection->send_response(HTTP::Response->new(200, 'OK', ['Content-Type' => 'text/xml'], $wsdl));
            next;
        }
        $server->request($request);
        $server->handle;
        $connection->send_response($server->response);
    }
    $connection->close;
}
