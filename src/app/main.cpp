// The desktop program: reads the command line, fills the message table, prepares the data folder
// and runs the program assembled by DesktopProgram.
#include "app/StartupProbe.h"
#include "core/AppFolders.h"
#include "core/AppVersion.h"
#include "core/HeapPolicy.h"
#include "core/MessageTable.h"
#include "core/ProgramRunLock.h"
#include "core/SettingsFile.h"
#include "core/SiteAddress.h"
#include "core/WorkingCopies.h"
#include "core/ui/QtHungarianTexts.h"
#include "workspace/ui/DesktopProgram.h"
#include "workspace/ui/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// An empty field means the option was not given.
struct CommandLine {
    QString base;
    QString serviceUrl;
};

// Reads the options before any window exists, so that --help and --version work without a
// display; returns the exit code when the program has nothing more to do.
std::optional<int> readCommandLine(int argc, char* argv[], CommandLine& result)
{
    // A windowless application for the parser's own texts in Hungarian.
    QCoreApplication reader(argc, argv);
    InstallQtHungarianTexts(reader);
    const QStringList arguments = QCoreApplication::arguments();
    QCommandLineParser parser;
    parser.setApplicationDescription(u"BrontalQor: aukciók előkészítése és feltöltése a Marliora."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Kiírja ezt a súgót."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Kiírja a program verzióját."_s);
    const QCommandLineOption base(
        u"base"_s, u"Az adatok alapmappája (alapértelmezés: $BRONTALQOR_BASE, különben a felhasználó adatmappája)."_s,
        u"MAPPA"_s);
    const QCommandLineOption service(u"service"_s, u"A piactér szolgáltatásának címe."_s, u"URL"_s);
    parser.addOptions({help, version, base, service});
    QTextStream out(stdout);
    // parse, unlike process, reports errors instead of exiting, so the caller receives exit code
    // 2.
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "brontalqor " << bq::VersionNumberText << Qt::endl;
        return 0;
    }
    result.base = parser.value(base);
    result.serviceUrl = parser.value(service);
    // Only one application object may exist at a time. Returning destroys `reader`, so main can
    // create the QApplication next.
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    bq::PrepareHeapForLargeWork();
    // These static settings outlive the short-lived reader application and carry over to the
    // QApplication created below.
    QCoreApplication::setApplicationName(u"brontalqor"_s);
    QCoreApplication::setApplicationVersion(QString(bq::VersionNumberText));
    CommandLine options;
    if (const std::optional<int> done = readCommandLine(argc, argv, options))
        return *done;

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString(bq::ApplicationTitle));
    InstallQtHungarianTexts(app);

    bq::AppFolders folders(bq::AppFolders::ResolveBase(options.base), bq::AppFolders::DocumentsFolder());
    // The lock is taken before messages, settings or working copies are touched, so a second
    // instance stops here with a warning.
    bq::ProgramRunLock runLock(folders);
    if (!runLock.acquire()) {
        QMessageBox::warning(nullptr, u"Figyelem!"_s, runLock.alreadyRunningText());
        return 1;
    }
    // The message table is filled once, using the site address read from the settings file in the
    // folders just resolved.
    bq::FillMessageTable(bq::Messages(), u"hu"_s, bq::SiteBaseUrl(bq::SettingsFile(folders.settingsFile())));
    // The returned list feeds the notice passed to tellAfterStart. A failure ends the program
    // before any main window exists.
    const bq::Result<QStringList> prepared = bq::PrepareWorkingCopies(folders);
    if (!prepared) {
        QMessageBox::critical(nullptr, u"Hiba"_s, prepared.errorText());
        return 1;
    }

    DesktopProgram program(folders, options.serviceUrl);
    program.tellAfterStart(bq::KeptCopiesText(*prepared));
    StartupProbe* probe = nullptr;
    // The probe exists only when the variable holds a positive number. As a child of the main
    // window, it is deleted along with the window.
    if (const std::optional<qint64> launchNs = StartupProbe::LaunchTimeFromEnvironment())
        probe = new StartupProbe(program.mainWindow(), *launchNs); // a child of the main window
    // The callback runs once the start sequence has run in the event loop. It captures the pointer
    // by value, which may be null, so the probe call happens only when a probe was made.
    program.startInEventLoop([probe] {
        if (probe)
            probe->startupDone();
    });
    return QApplication::exec();
}
