// The desktop program: fills the message table, prepares the data folder, creates every window
// and runs the start-up sequence once the main window is shown.
#include "appstate/AppState.h"
#include "appstate/StartupSequence.h"
#include "core/AppFolders.h"
#include "core/AppVersion.h"
#include "core/MessageTable.h"
#include "core/SettingsFile.h"
#include "core/SiteAddress.h"
#include "core/WorkingCopies.h"
#include "core/ui/UserMessageDialog.h"
#include "core/ui/WindowInteraction.h"
#include "service/ui/MarketplaceMenuHandlers.h"
#include "workspace/ui/ApplicationWindows.h"
#include "workspace/ui/MainWindowStartup.h"
#include "workspace/ui/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>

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

    WindowInteraction interaction;
    bq::AppState state(folders, interaction, parser.value(serviceOption));
    ApplicationWindows windows = ApplicationWindows::Create(state);
    interaction.attach(windows.mainWindow, windows.progressWindow);

    MainWindowStartup windowSteps(*windows.mainWindow, *windows.userMessageDialog);
    auto* marketplace = new MarketplaceMenuHandlers(state, *windows.mainWindow, *windows.userMessageDialog, *windows.settingsWindow,
                                                    windowSteps);
    windows.mainWindow->show();
    QTimer::singleShot(0, windows.mainWindow, [&] {
        if (bq::RunStartupSequence(state, *marketplace, QDateTime::currentDateTime()) == bq::StartupOutcome::EndProgram)
            QApplication::exit(0);
    });
    const int code = QApplication::exec();
    delete windows.mainWindow;
    return code;
}
