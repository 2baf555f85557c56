/*
 * Runs one command-line command. It answers --version and help, reads the global options, finds
 * the command by the leading words of the arguments, and runs it with a context built on the
 * resolved base folder. The message table is filled before the command runs. After the command,
 * the process ends at once without normal teardown.
 */
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "core/AppFolders.h"
#include "core/AppVersion.h"
#include "core/HeapPolicy.h"
#include "core/MessageTable.h"
#include "core/SiteAddress.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The usage lines come from the registry in its own order, so a newly registered command shows up
// here without edits.
void printHelp(QTextStream& out)
{
    out << "Használat: brontalqor-cli [--base MAPPA] [--service URL] [--db FÁJL] [--user NÉV --password JELSZÓ] "
           "PARANCS ..."
        << Qt::endl
        << Qt::endl
        << "Parancsok:" << Qt::endl;
    for (const CliCommand& command : CliCommandRegistry::instance().commands())
        out << "  " << command.usage << Qt::endl;
    out << Qt::endl
        << "Az adatok alapmappája: --base MAPPA, különben $BRONTALQOR_BASE, különben a felhasználó adatmappája."
        << Qt::endl;
}

// A command has closed its files and databases when it returns; what is left is memory, which the
// system takes back at once, faster than freeing the lists a command loaded piece by piece. Under
// the address sanitizer the process ends as usual, so that leaks are still reported.
void EndProcess(int code, QTextStream& out, QTextStream& err)
{
    out.flush();
    err.flush();
    // std::_Exit below skips the C library's own flushing. So the Qt streams first hand their text
    // to stdout and stderr, and then every stdio stream is flushed here.
    std::fflush(nullptr);
#if !defined(__SANITIZE_ADDRESS__)
    std::_Exit(code);
#else
    // Under the sanitizer this function just returns, and main returns the code itself.
    Q_UNUSED(code);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    bq::PrepareHeapForLargeWork();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"brontalqor-cli"_s);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.removeAll(u"--version"_s) > 0) {
        out << "brontalqor-cli " << bq::VersionNumberText << Qt::endl;
        return 0;
    }
    const QString base = TakeOptionValue(args, u"--base"_s);
    const QString service = TakeOptionValue(args, u"--service"_s);
    const QString database = TakeOptionValue(args, u"--db"_s);
    const QString user = TakeOptionValue(args, u"--user"_s);
    const QString password = TakeOptionValue(args, u"--password"_s);
    if (args.isEmpty() || args.removeAll(u"--help"_s) > 0 || args.removeAll(u"-h"_s) > 0) {
        printHelp(out);
        // Exit code 2 only when the program got no arguments at all. "--help" alone also leaves
        // args empty, but there are two program arguments, so it gives 0.
        return args.isEmpty() && QCoreApplication::arguments().size() <= 1 ? 2 : 0;
    }

    int wordCount = 0;
    // wordCount is how many leading words named the command; the words after it become the
    // command's own arguments below.
    const CliCommand* command = CliCommandRegistry::instance().find(args, &wordCount);
    if (!command) {
        err << "Ismeretlen parancs: " << args.join(u' ') << Qt::endl;
        printHelp(err);
        return 2;
    }

    CliContext context(args.mid(wordCount), bq::AppFolders::ResolveBase(base), out, err);
    context.serviceUrl = service;
    context.databaseFile = database;
    context.user = user;
    context.password = password;
    // Filled after the context exists, because the site address is read from its settings, and
    // before run, so commands see the filled messages.
    bq::FillMessageTable(bq::Messages(), u"hu"_s, bq::SiteBaseUrl(context.settings));
    const int code = command->run(context);
    EndProcess(code, out, err);
    return code;
}
