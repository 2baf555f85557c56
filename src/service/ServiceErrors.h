#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace bq::ServiceErrors {

// The texts of every way a service call can fail. All reach the caller as a bq::Error.
Error NoConnection(const QUrl& url, const QString& detail);
Error TimedOut(const QUrl& url);
Error Cancelled(const QUrl& url); // the user pressed "Mégse" while the call waited
Error UntrustedCertificate(const QUrl& url, const QStringList& problems);
Error HttpStatus(const QUrl& url, int status, const QString& reason);
Error Fault(const QString& faultCode, const QString& faultString);
Error MalformedAnswer(const QString& detail);
Error UnusableDescription(const QUrl& wsdlUrl, const QString& detail);

} // namespace bq::ServiceErrors
