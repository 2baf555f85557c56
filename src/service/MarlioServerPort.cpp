/*
 * Wraps one SoapConnection and turns each typed operation into a call: the method packs its
 * arguments into the operation's parameter record, invoke looks the WireOperation up by name in
 * the table, and the connection writes the request, waits and reads the out-parameters into a
 * fresh answer record. Every path, typed or table-driven (call, callTogether), picks its delivery
 * through DeliveryOf, so doupload is never sent with Resendable delivery. The three factories
 * differ only in the receive time-out used when the configuration sets none.
 */
#include "service/MarlioServerPort.h"

namespace bq {

// The connection takes ownership of the config; receiveTimeout arrives already resolved, normally
// by one of the factories below.
MarlioServerPort::MarlioServerPort(ServiceConfig config, std::chrono::milliseconds receiveTimeout)
    : m_connection(std::move(config), receiveTimeout)
{
}

std::unique_ptr<MarlioServerPort> MarlioServerPort::ForLoginDialog(const ServiceConfig& config)
{
    // A configured SERVICETIMEOUT wins over the per-window default: with SERVICETIMEOUT 5000 all
    // three connections wait 5000 ms, without it this one waits 30000 ms.
    return std::make_unique<MarlioServerPort>(config, config.receiveTimeout.value_or(SystemReceiveTimeout));
}

std::unique_ptr<MarlioServerPort> MarlioServerPort::ForMainWindow(const ServiceConfig& config)
{
    // With no configured time-out the main window waits 40000 ms, 10000 ms longer than the two
    // dialogs.
    return std::make_unique<MarlioServerPort>(config, config.receiveTimeout.value_or(MainWindowReceiveTimeout));
}

std::unique_ptr<MarlioServerPort> MarlioServerPort::ForEditor(const ServiceConfig& config)
{
    return std::make_unique<MarlioServerPort>(config, config.receiveTimeout.value_or(SystemReceiveTimeout));
}

// Chosen by name so that typed calls, table-driven calls and batches agree; doupload is the only
// AtMostOnce operation, every other one is Resendable.
SoapConnection::Delivery MarlioServerPort::DeliveryOf(const QString& operationName)
{
    // A listing sent twice is a second auction on the marketplace.
    return operationName == Operation::doupload ? SoapConnection::Delivery::AtMostOnce
                                                : SoapConnection::Delivery::Resendable;
}

Status MarlioServerPort::call(const WireOperation& operation, const void* params, void* answer)
{
    return m_connection.call(operation, params, answer, DeliveryOf(operation.name));
}

void MarlioServerPort::callTogether(std::span<SoapConnection::BatchCall> calls)
{
    // The caller's delivery setting is overwritten here, so a batch can never send doupload as
    // resendable.
    for (SoapConnection::BatchCall& call : calls)
        call.delivery = DeliveryOf(call.operation->name);
    m_connection.callTogether(calls);
}

template <typename Answer, typename Params>
Result<Answer> MarlioServerPort::invoke(QLatin1StringView operationName, const Params& params,
                                        SoapConnection::CallTrace* trace)
{
    // The Operation constants are the names the table is searched by.
    const WireOperation* operation = FindMarlioOperation(QString(operationName));
    // Default-constructed, so a field the answer does not carry keeps its default: 0, an empty
    // string or an unset optional.
    Answer answer;
    // On failure only the error is passed on and the partly filled answer is dropped; return codes
    // inside a successful answer are left to the caller.
    if (Status called = m_connection.call(*operation, &params, &answer, DeliveryOf(operation->name), trace); !called)
        return called.error();
    return answer;
}

Result<DologinAnswer> MarlioServerPort::dologin(const QString& userbase_login, const QString& userbase_password,
                                                const QString& userbase_note)
{
    // Aggregate initialisation fills the record in declaration order, which is the wire order, so
    // the arguments must follow that order.
    return invoke<DologinAnswer>(Operation::dologin, DologinParams{userbase_login, userbase_password, userbase_note});
}

Result<CheckhtmlAnswer> MarlioServerPort::checkhtml(const QString& product_description)
{
    return invoke<CheckhtmlAnswer>(Operation::checkhtml, CheckhtmlParams{product_description});
}

Result<ItemListAnswer> MarlioServerPort::getcountries(qint32 ifmodifiedsince)
{
    return invoke<ItemListAnswer>(Operation::getcountries, IfModifiedSinceParams{ifmodifiedsince});
}

Result<CategoriesAnswer> MarlioServerPort::getcategories(qint32 ifmodifiedsince)
{
    return invoke<CategoriesAnswer>(Operation::getcategories, IfModifiedSinceParams{ifmodifiedsince});
}

Result<CatSpecPropertiesAnswer> MarlioServerPort::getcatspecproperties(qint32 ifmodifiedsince)
{
    return invoke<CatSpecPropertiesAnswer>(Operation::getcatspecproperties, IfModifiedSinceParams{ifmodifiedsince});
}

Result<ItemListAnswer> MarlioServerPort::getregions(qint32 ifmodifiedsince)
{
    return invoke<ItemListAnswer>(Operation::getregions, IfModifiedSinceParams{ifmodifiedsince});
}

Result<VersionsAnswer> MarlioServerPort::getversions(qint32 ifmodifiedsince)
{
    return invoke<VersionsAnswer>(Operation::getversions, IfModifiedSinceParams{ifmodifiedsince});
}

Result<DouploadAnswer> MarlioServerPort::doupload(const QString& userbase_login, const QString& userbase_password,
                                                  const marlioproduct& product, SoapConnection::CallTrace* trace)
{
    // The trace is passed through so the caller learns whether a failed upload was handed over or
    // refused by the service.
    return invoke<DouploadAnswer>(Operation::doupload, DouploadParams{userbase_login, userbase_password, product},
                                  trace);
}

Result<DodownloadAnswer> MarlioServerPort::dodownload(const QString& userbase_login, const QString& userbase_password,
                                                      qint32 downloadtype, qint32 product_id, const QString& fromdate,
                                                      const QString& tildate)
{
    // product_id is the cursor: the caller passes result.product_id of the previous answer, and a
    // 0 there means that no record came.
    return invoke<DodownloadAnswer>(
        Operation::dodownload,
        DodownloadParams{userbase_login, userbase_password, downloadtype, product_id, fromdate, tildate});
}

Result<DodownloadsoldAnswer> MarlioServerPort::dodownloadsold(const QString& userbase_login,
                                                              const QString& userbase_password, qint32 product_id,
                                                              const QString& fromtime)
{
    // Same cursor scheme as dodownload, here over sold products starting from fromtime.
    return invoke<DodownloadsoldAnswer>(Operation::dodownloadsold,
                                        DodownloadsoldParams{userbase_login, userbase_password, product_id, fromtime});
}

Result<GetdeliverytemplatesAnswer> MarlioServerPort::getdeliverytemplates(const QString& userbase_login,
                                                                          const QString& userbase_password)
{
    return invoke<GetdeliverytemplatesAnswer>(Operation::getdeliverytemplates,
                                              GetdeliverytemplatesParams{userbase_login, userbase_password});
}

} // namespace bq
