/*
 * Builds the Hungarian texts for each kind of failed call; every text except the Fault and
 * malformed-answer texts names the address concerned.
 */
#include "service/ServiceErrors.h"

using namespace Qt::StringLiterals;

namespace bq::ServiceErrors {

namespace {

QString Address(const QUrl& url)
{
    // Leaves the user name, the password and the query out of the displayed address.
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

} // namespace

Error NoConnection(const QUrl& url, const QString& detail)
{
    return {u"Nem sikerült kapcsolódni a Marlio szolgáltatáshoz (%1): %2"_s.arg(Address(url), detail)};
}

Error TimedOut(const QUrl& url)
{
    return {u"A Marlio szolgáltatás nem válaszolt időben (%1)."_s.arg(Address(url))};
}

Error Cancelled(const QUrl& url)
{
    return {u"A Marlio szolgáltatás hívását megszakította (%1)."_s.arg(Address(url))};
}

Error UntrustedCertificate(const QUrl& url, const QStringList& problems)
{
    return {u"A Marlio szolgáltatás tanúsítványa nem megbízható, a kapcsolat megszakadt (%1): %2"_s.arg(
        Address(url), problems.join(u"; "))};
}

Error HttpStatus(const QUrl& url, int status, const QString& reason)
{
    // trimmed drops the trailing space when the reason is empty, so status 502 with no reason ends
    // in "502".
    return {
        u"A Marlio szolgáltatás HTTP-hibával válaszolt (%1): %2 %3"_s.arg(Address(url), QString::number(status), reason)
            .trimmed()};
}

Error Fault(const QString& faultCode, const QString& faultString)
{
    // An empty fault string falls back to the fault code.
    const QString text = faultString.isEmpty() ? faultCode : faultString;
    return {u"A Marlio szolgáltatás hibát jelzett: %1"_s.arg(text)};
}

Error MalformedAnswer(const QString& detail)
{
    return {u"A Marlio szolgáltatás válasza hibás: %1"_s.arg(detail)};
}

Error UnusableDescription(const QUrl& wsdlUrl, const QString& detail)
{
    // Unlike Address, this shows the description address with its query.
    return {u"A Marlio szolgáltatás leírása nem használható (%1): %2"_s.arg(wsdlUrl.toDisplayString(), detail)};
}

} // namespace bq::ServiceErrors
