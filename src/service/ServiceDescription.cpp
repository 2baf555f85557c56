/*
 * Streams the WSDL XML up to the first SOAP address element with a non-blank location, then
 * resolves that location and checks it.
 */
#include "service/ServiceDescription.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

constexpr QLatin1StringView WsdlSoapNamespace{"http://schemas.xmlsoap.org/wsdl/soap/"};

} // namespace

Result<QUrl> ReadServiceEndpoint(const QByteArray& wsdl, const QUrl& wsdlUrl)
{
    QXmlStreamReader reader(wsdl);
    QString location;
    // Reading stops at the first match, so later address elements are not read and hasError covers
    // only what was read.
    while (!reader.atEnd() && location.isEmpty()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"address"
            && reader.namespaceUri() == WsdlSoapNamespace)
            location = reader.attributes().value(u"location"_s).toString().trimmed();
    }
    if (reader.hasError())
        return Error{u"hibás XML: %1"_s.arg(reader.errorString())};
    if (location.isEmpty())
        return Error{u"nem nevez meg végpontcímet"_s};

    // A relative location is taken relative to the description itself.
    const QUrl endpoint = wsdlUrl.resolved(QUrl(location));
    const QString scheme = endpoint.scheme().toLower();
    if (!endpoint.isValid() || (scheme != u"http" && scheme != u"https") || endpoint.host().isEmpty())
        return Error{u"érvénytelen végpontcím: %1"_s.arg(location)};
    // A description fetched over https may not name a plain http endpoint; an http description may
    // still name an https one.
    if (wsdlUrl.scheme().toLower() == u"https" && scheme != u"https")
        return Error{u"a titkosított leírás titkosítatlan végpontot nevez meg: %1"_s.arg(location)};
    return endpoint;
}

} // namespace bq
