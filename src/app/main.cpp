// The desktop program: reads the command line, fills the message table, prepares the data folder
// and runs the program assembled by DesktopProgram.
#include "core/AppFolders.h"
#include "core/AppVersion.h"
#include "core/MessageTable.h"
#include "core/SettingsFile.h"
#include "core/SiteAddress.h"
#include "core/WorkingCopies.h"
#include "workspace/ui/DesktopProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"brontalqor"_s);
    QApplication::setApplicationDisplayName(QString(bq::ApplicationTitle));
    QApplication::setApplicationVersion(QString(bq::VersionNumberText));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption baseOption(u"base"_s, u"Base folder of the data (default: $BRONTALQOR_BASE, else the user's data folder)."_s, u"DIR"_s);
    const QCommandLineOption serviceOption(u"service"_s, u"Address of the marketplace service."_s, u"URL"_s);
    parser.addOption(baseOption);
    parser.addOption(serviceOption);
    parser.process(app);

    bq::AppFolders folders(bq::AppFolders::ResolveBase(parser.value(baseOption)), bq::AppFolders::DocumentsFolder());
    bq::FillMessageTable(bq::Messages(), u"hu"_s, bq::SiteBaseUrl(bq::SettingsFile(folders.settingsFile())));
    if (bq::Status prepared = bq::PrepareWorkingCopies(folders); !prepared) {
        QMessageBox::critical(nullptr, u"Hiba"_s, prepared.errorText());
        return 1;
    }

    DesktopProgram program(folders, parser.value(serviceOption));
    program.startInEventLoop();
    return QApplication::exec();
}
