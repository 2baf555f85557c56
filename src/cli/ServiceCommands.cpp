// The command "call": one operation of the marketplace service with scalar parameters.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "service/MarlioOperations.h"
#include "service/MarlioServerPort.h"
#include "service/ServiceConfig.h"
#include "service/WireValueText.h"

using namespace Qt::StringLiterals;

namespace {

// Collects every operation name for the unknown-operation message.
QStringList OperationNames()
{
    QStringList names;
    for (const bq::WireOperation& operation : bq::MarlioOperations())
        names.append(operation.name);
    return names;
}

// The connection of the window that makes this call in the desktop program.
std::unique_ptr<bq::MarlioServerPort> PortFor(const QString& operation, const bq::ServiceConfig& config)
{
    // dologin uses the login dialog's port, checkhtml the editor's, and every other operation the
    // main window's.
    if (operation == bq::Operation::dologin)
        return bq::MarlioServerPort::ForLoginDialog(config);
    if (operation == bq::Operation::checkhtml)
        return bq::MarlioServerPort::ForEditor(config);
    return bq::MarlioServerPort::ForMainWindow(config);
}

// The global --user and --password fill the credentials the call takes and was not given.
void FillCredentials(const CliContext& context, const bq::WireOperation& operation, void* params,
                     const QStringList& given)
{
    // Both fields are looked up by wire name and either may be missing from the operation.
    const bq::WireField* login = operation.params->field(u"userbase_login");
    const bq::WireField* password = operation.params->field(u"userbase_password");
    // A value the user passed as name=value wins; otherwise --user fills the login, and --password
    // is stored as the MD5 hex of its CP1250 bytes.
    if (login && !context.user.isEmpty() && !given.contains(login->element))
        *static_cast<QString*>(login->emplace(params)) = context.user;
    if (password && !context.password.isEmpty() && !given.contains(password->element))
        *static_cast<QString*>(password->emplace(params)) = bq::Md5Hex(bq::Cp1250::encode(context.password));
}

int RunCall(CliContext& context)
{
    const QString name = context.takePositional();
    const bq::WireOperation* operation = bq::FindMarlioOperation(name);
    if (!operation)
        return context.fail(u"Ismeretlen művelet: %1. A műveletek: %2"_s.arg(name, OperationNames().join(u", ")));

    // The parameter object is created type-erased from the operation's parameter descriptor and
    // filled field by field.
    const std::shared_ptr<void> params = operation->params->create();
    QStringList given;
    for (const QString& argument : std::as_const(context.args)) {
        // Refuses arguments with no '=' (index -1) and with an empty name such as "=x" (index 0).
        const qsizetype equals = argument.indexOf(u'=');
        if (equals <= 0)
            return context.fail(u"A paraméterek név=érték alakúak: %1"_s.arg(argument));
        // The name may be a dotted path, e.g. "item.price=5" sets item.price and records "item" as
        // given.
        const QString path = argument.left(equals);
        if (bq::Status set = bq::SetWireFieldFromText(*operation->params, params.get(), path, argument.mid(equals + 1));
            !set)
            return context.fail(set.errorText());
        given.append(path.section(u'.', 0, 0));
    }
    FillCredentials(context, *operation, params.get(), given);

    // The service address comes from the settings and the --service URL of the context.
    const bq::ServiceConfig config = bq::ResolveServiceConfig(context.settings, context.serviceUrl);
    const std::shared_ptr<void> answer = operation->answer->create();
    // A new port is made for each call; on success every line of the answer is printed.
    if (bq::Status called = PortFor(operation->name, config)->call(*operation, params.get(), answer.get()); !called)
        return context.fail(called.errorText());
    for (const QString& line : bq::WireValueLines(*operation->answer, answer.get()))
        context.out << line << Qt::endl;
    return 0;
}

const CliCommandRegistration callCommand(
    u"call"_s,
    u"call OPERATION [name=value ...]   a piactér szolgáltatásának egy műveletét hívja, és kiírja a választ"_s,
    RunCall);

} // namespace
