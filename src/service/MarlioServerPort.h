#pragma once

#include "core/Result.h"
#include "service/MarlioOperations.h"
#include "service/ServiceConfig.h"
#include "service/SoapConnection.h"

#include <chrono>
#include <memory>

namespace bq {

// The port type of the marketplace service: its eleven operations over one client connection.
// Each call blocks until the answer is in. A call that fails (no connection, time-out, HTTP
// error, SOAP Fault, malformed answer, untrusted certificate) returns an Error with its text; the
// return codes inside an answer are the caller's to test.
//
// The program keeps three connections, one per window that calls the service, all with the
// same settings except the receive time-out:
//   HTTPRIO1    (login dialog, dologin)          ForLoginDialog   system default time-out
//   HTTPRIOmain (main window, all others)        ForMainWindow    40 000 ms per call
//   HTTPRIO2    (listing editor, checkhtml)      ForEditor        system default time-out
// The setting SERVICETIMEOUT, when given, is the receive time-out of all three.
class MarlioServerPort final {
public:
    static constexpr std::chrono::milliseconds MainWindowReceiveTimeout{40000};
    // Qt's own default transfer time-out, standing for the system's default.
    static constexpr std::chrono::milliseconds SystemReceiveTimeout{30000};

    MarlioServerPort(ServiceConfig config, std::chrono::milliseconds receiveTimeout);

    static std::unique_ptr<MarlioServerPort> ForLoginDialog(const ServiceConfig& config);
    static std::unique_ptr<MarlioServerPort> ForMainWindow(const ServiceConfig& config);
    static std::unique_ptr<MarlioServerPort> ForEditor(const ServiceConfig& config);

    const ServiceConfig& config() const { return m_connection.config(); }

    Result<DologinAnswer> dologin(const QString& userbase_login, const QString& userbase_password,
                                  const QString& userbase_note);
    Result<CheckhtmlAnswer> checkhtml(const QString& product_description);
    Result<ItemListAnswer> getcountries(qint32 ifmodifiedsince);
    Result<CategoriesAnswer> getcategories(qint32 ifmodifiedsince);
    Result<CatSpecPropertiesAnswer> getcatspecproperties(qint32 ifmodifiedsince);
    Result<ItemListAnswer> getregions(qint32 ifmodifiedsince);
    Result<VersionsAnswer> getversions(qint32 ifmodifiedsince);
    // Sent at most once, never again on the network layer's own; `trace` tells a failed call
    // that may have reached the service from one that did not.
    Result<DouploadAnswer> doupload(const QString& userbase_login, const QString& userbase_password,
                                    const marlioproduct& product, SoapConnection::CallTrace* trace = nullptr);
    Result<DodownloadAnswer> dodownload(const QString& userbase_login, const QString& userbase_password,
                                        qint32 downloadtype, qint32 product_id, const QString& fromdate,
                                        const QString& tildate);
    Result<DodownloadsoldAnswer> dodownloadsold(const QString& userbase_login, const QString& userbase_password,
                                                qint32 product_id, const QString& fromtime);
    Result<GetdeliverytemplatesAnswer> getdeliverytemplates(const QString& userbase_login,
                                                            const QString& userbase_password);

    // Any operation of the table with parameter and answer records of its own types (used by
    // callers that work from the table, such as the command line).
    Status call(const WireOperation& operation, const void* params, void* answer);

    // Several calls of the table sent together (see SoapConnection::callTogether).
    void callTogether(std::span<SoapConnection::BatchCall> calls);

    static SoapConnection::Delivery DeliveryOf(const QString& operationName);

private:
    template <typename Answer, typename Params>
    Result<Answer> invoke(QLatin1StringView operationName, const Params& params,
                          SoapConnection::CallTrace* trace = nullptr);

    SoapConnection m_connection;
};

} // namespace bq
