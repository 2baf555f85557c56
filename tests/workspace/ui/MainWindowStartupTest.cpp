/*
 * Drives the desktop program's start-up through DesktopProgramFixture on temporary base folders.
 * It checks what the user sees and what the program keeps: the start notice, the opened databases,
 * enabled actions, window captions and object names, grid captions and the window size that is
 * saved between runs. Message boxes never block the tests, because each test presets its answers
 * with WindowInteraction::presetAnswers and reads back what was shown from recordedMessages.
 * Several tests start the program twice on one QTemporaryDir, so that a setting or file written by
 * the first run is seen by the second. The inner scope ends the first fixture before the second
 * one is built.
 */
#include "core/DatabaseTexts.h"
#include "core/ListingListIndex.h"
#include "core/TextHelpers.h"
#include "core/ui/HtmlView.h"
#include "core/ui/ProgressWindow.h"
#include "core/ui/UserMessageDialog.h"
#include "core/ui/WindowInteraction.h"
#include "support/DesktopProgramFixture.h"
#include "support/ShowWatcher.h"
#include "support/WindowControls.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/ui/DesktopProgram.h"
#include "workspace/ui/GridModel.h"
#include "workspace/ui/MainWindow.h"
#include "workspace/ui/WindowNames.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

using namespace Qt::StringLiterals;

// Starts the real windows on a fresh base folder, as the program does.
class MainWindowStartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The recorded message list outlives each test, so it is emptied here to keep one test's
    // dialogs out of the next test's counts.
    void init() { WindowInteraction::recordedMessages().clear(); }

    void startsWithoutSettingsFileOnAnEmptyWorkingCopyAndShowsTheNotice()
    {
        QTemporaryDir base;
        DesktopProgramFixture program(base.path(), {});
        // One preset answer for the single notice expected; the checks below confirm the notice
        // offered both "Nem" and "Ok".
        WindowInteraction::presetAnswers({u"Ok"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);

        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, bq::Messages().startupWebshopNotice);
        QCOMPARE(WindowInteraction::recordedMessages().first().buttons, (QStringList{u"Nem"_s, u"Ok"_s}));
        QVERIFY(program.state().databases.listings().isOpen());
        // No setting names a default file, so the working copy's listings file is the one opened.
        // Both sides are made absolute so that different path forms still compare equal.
        QCOMPARE(program.state().databases.currentListingsFile(),
                 QFileInfo(program.folders().workingListingsFile()).absoluteFilePath());
        QVERIFY(program.state().databases.sold().isOpen());
        // Answering "Ok" stores nothing under displayStartupMessage, unlike the "Nem" answer in
        // the next test.
        QVERIFY(program.state().settings.ReadSetting(u"displayStartupMessage"_s).isEmpty());
        QVERIFY(!program.windows().userMessageDialog->isVisible());

        MainWindow& main = *program.windows().mainWindow;
        QCOMPARE(main.windowTitle(), u"Brontal Qor"_s);
        QVERIFY(control<QAction>(main, "NewDB")->isEnabled());
        QVERIFY(control<QAction>(main, "LoadDB")->isEnabled());
        // With only the empty working copy open, these three actions are expected disabled while
        // creating and loading stay enabled.
        QVERIFY(!control<QAction>(main, "MakeDefaultDb")->isEnabled());
        QVERIFY(!control<QAction>(main, "Aukcikletltse1")->isEnabled());
        QVERIFY(!control<QAction>(main, "Kilps1")->isEnabled());
        QVERIFY(control<QMenu>(main, "EditButton")->isEnabled());
        // The upload button is hidden, and the remaining toolbar buttons are pinned to exact x
        // offsets, so any layout change shows up here.
        QVERIFY(!control<QToolButton>(main, "UploadButton")->isVisible());
        QCOMPARE(control<QToolButton>(main, "ImportButton")->x(), 504);
        QCOMPARE(control<QToolButton>(main, "ExportButton")->x(), 607);
        QCOMPARE(control<QToolButton>(main, "ExitButton")->x(), 711);
    }

    void answeringNoStopsTheNoticeForGood()
    {
        QTemporaryDir base;
        {
            DesktopProgramFixture program(base.path(), {});
            WindowInteraction::presetAnswers({u"Nem"_s});
            program.start();
            // The "Nem" answer stores "7", and the second fixture on the same folder reads it and
            // raises no notice at all.
            QCOMPARE(program.state().settings.ReadSetting(u"displayStartupMessage"_s), u"7"_s);
        }
        // Cleared between the runs so that the check below sees only the second start's messages.
        WindowInteraction::recordedMessages().clear();
        DesktopProgramFixture again(base.path(), {});
        again.start();
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());
    }

    void opensTheDefaultDatabaseAndFallsBackToANewOne()
    {
        QTemporaryDir base;
        const QString mine = base.filePath(u"mine.vdb"_s);
        {
            DesktopProgramFixture program(base.path(), {});
            // The shipped listings file is a valid database that can be named as the default.
            QVERIFY(QFile::copy(program.folders().shippedListingsFile(), mine));
            // The notice setting is written before start so that start-up asks nothing.
            QVERIFY(program.state().settings.WriteSetting(u"displayStartupMessage"_s, u"7"_s).ok());
            // GDD holds the default file's path, passed through bq::EncodeBase64Text before it is
            // stored.
            QVERIFY(program.state().settings.WriteSetting(u"GDD"_s, bq::EncodeBase64Text(mine)).ok());
            program.start();
            QCOMPARE(program.state().databases.currentListingsFile(), QFileInfo(mine).absoluteFilePath());
            QVERIFY(control<QAction>(*program.windows().mainWindow, "CsvExport")->isEnabled());
        }
        // With the named default removed, the next start falls back to the working copy, and CSV
        // export, which was enabled for the default file, is disabled again.
        QFile::remove(mine);
        DesktopProgramFixture missing(base.path(), {});
        missing.start();
        QCOMPARE(missing.state().databases.currentListingsFile(),
                 QFileInfo(missing.folders().workingListingsFile()).absoluteFilePath());
        QVERIFY(!control<QAction>(*missing.windows().mainWindow, "CsvExport")->isEnabled());
    }

    // A default file of an earlier version gets the list index at the start under the progress
    // window, which keeps the other windows from input while the index is made.
    void aFileWithoutTheListIndexIsIndexedUnderTheProgressWindow()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // Three rows, one of them with Uploaded 'c', and the list index dropped, so the file looks
        // like one made before the index existed.
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('lámpa', 'n'), "
                                        u"('asztal', 'n'), ('óra', 'c')"_s,
                                        u"DROP INDEX "_s + QString::fromLatin1(bq::ListingListIndexName)});
        ProgressWindow* progress = program.windows().progressWindow;
        QStringList shown;
        // Records the status text only for a show that is modal, offers cancel and has an
        // indefinite bar (maximum 0).
        ShowWatcher watcher([&] {
            if (progress->isModal() && !progress->cancelButton->isHidden() && progress->progressBar->maximum() == 0)
                shown.append(progress->statusLabel->text());
        });
        progress->installEventFilter(&watcher);
        // Progress from 0 sends even this three-row file through the progress window; -1 after
        // start resets it so the setting does not carry into other tests.
        bq::SetListingListIndexProgressFrom(0);
        program.start();
        bq::SetListingListIndexProgressFrom(-1);
        progress->removeEventFilter(&watcher);

        // Exactly one qualifying show took place, and it carried the index-building text.
        QCOMPARE(shown, QStringList{bq::DatabaseTexts::buildingListIndex()});
        QVERIFY(!progress->isVisible());
        // The dropped index exists again in sqlite_master after start.
        QCOMPARE(program.value(u"SELECT count(*) FROM sqlite_master WHERE name = '"_s
                               + QString::fromLatin1(bq::ListingListIndexName) + u'\''),
                 QVariant(1));
        QTableView* editing = program.grid(u"DBGrid7"_s);
        // The editing grid lists only the two 'n' rows; the 'c' row is left out.
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s), (QStringList{u"asztal"_s, u"lámpa"_s}));
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());
    }

    void everyWindowExistsWithItsCaption()
    {
        QTemporaryDir base;
        DesktopProgramFixture program(base.path(), {});
        // Each dialog is looked up by object name among the main window's children, so renaming
        // either the object or its caption fails here.
        const struct {
            const char* name;
            QString caption;
        } expected[] = {
            {"TPasswordDlg", u"Belépés"_s},
            {"TForm2", u"Hibalista"_s},
            {"TForm3", u"Művelet állapota"_s},
            {"TOKRightDlg", u"Felhasználói üzenet"_s},
            {"TForm11", u"Aukció előnézet"_s},
            {"TForm12", u"Muvelet folyamatban"_s},
            {"TForm13", u"Beállítások"_s},
            {"TForm14", u"Névjegy"_s},
            {"TForm16", u"Pricoro termékletöltés"_s},
            {"TCustForm", u"Aukció adatai"_s},
        };
        for (const auto& window : expected) {
            auto* dialog = program.windows().mainWindow->findChild<QDialog*>(QString::fromLatin1(window.name));
            QVERIFY2(dialog, window.name);
            QCOMPARE(dialog->windowTitle(), window.caption);
        }
        // TWebModule2 only has to exist as some child QObject; it is not a dialog.
        QVERIFY(program.windows().mainWindow->findChild<QObject*>(u"TWebModule2"_s));
    }

    void theBrowserEngineWaitsUntilADescriptionIsShown()
    {
        // The engine is the heaviest part of the program: its views exist from the start, the
        // engine itself only from their first use.
        QTemporaryDir base;
        DesktopProgramFixture program(base.path(), {});
        WindowInteraction::presetAnswers({u"Ok"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        QVERIFY(program.main().findChild<HtmlView*>(u"WebBrowser1"_s));
        // The HtmlView exists from start-up, yet no QWebEngineView child exists until a
        // description is shown.
        QVERIFY(program.main().findChildren<QWebEngineView*>().isEmpty());
    }

    void gridTitlesReadAsCaptionsBeforeAnyListLoads()
    {
        // No start() call here, so the grids are checked before any list loads.
        DesktopProgramFixture program({});
        for (const char* name : {"DBGrid7", "DBGrid8"}) {
            QAbstractItemModel* model = control<QTableView>(program.main(), name)->model();
            // The header shows ColumnCaption of the field and must differ from the raw field name,
            // so the caption table has to cover the first field.
            QCOMPARE(model->headerData(0, Qt::Horizontal).toString(),
                     bq::ColumnCaption(static_cast<GridModel*>(model)->fieldAt(0)));
            QVERIFY(model->headerData(0, Qt::Horizontal).toString() != static_cast<GridModel*>(model)->fieldAt(0));
            // Wide enough for every caption already, while the start-up still waits on the service.
            auto* grid = control<QTableView>(program.main(), name);
            // Widths are measured in bold so that the check also holds for a header that draws its
            // titles bold; each section must be strictly wider than its caption's advance.
            QFont bold = grid->horizontalHeader()->font();
            bold.setBold(true);
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString caption = model->headerData(column, Qt::Horizontal).toString();
                QVERIFY2(grid->horizontalHeader()->sectionSize(column) > QFontMetrics(bold).horizontalAdvance(caption),
                         qPrintable(caption));
            }
        }
    }

    void aboutBoxShowsTheVersion()
    {
        DesktopProgramFixture program({});
        auto* about = control<QDialog>(program.main(), "TForm14");
        // The label text is compared exactly, so any change to the version text has to be made
        // here too.
        QCOMPARE(control<QLabel>(*about, "Version")->text(), u"Verzió: 3.5.6"_s);
    }

    void everyWindowCarriesItsOriginalName()
    {
        QTemporaryDir base;
        DesktopProgramFixture program(base.path(), {});
        QList<QObject*> objects = program.windows().mainWindow->findChildren<QObject*>();
        // findChildren does not return the main window itself, so it is appended for its own name
        // check.
        objects.append(program.windows().mainWindow);
        int windows = 0;
        for (QObject* object : objects) {
            const QByteArray className = object->metaObject()->className();
            for (const WindowName& name : WindowNames()) {
                // Frame entries are skipped; every other entry whose class matches must give the
                // object its original name.
                if (className != name.className || name.frame)
                    continue;
                QCOMPARE(object->objectName(), QString::fromLatin1(name.originalName));
                ++windows;
            }
        }
        // Twenty matching windows in total, so adding or dropping a named window changes this
        // count.
        QCOMPARE(windows, 20);
    }

    void exitOffersToSaveAWorkingCopyWithRows()
    {
        QTemporaryDir base;
        DesktopProgramFixture program(base.path(), {});
        WindowInteraction::presetAnswers({u"Nem"_s});
        program.start();
        QSqlQuery(program.state().databases.listings().database())
            .exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('x', 'n')"_s);
        WindowInteraction::recordedMessages().clear();
        // A fresh "Nem" answers the save question so that exit does not block.
        WindowInteraction::presetAnswers({u"Nem"_s});
        control<QAction>(*program.windows().mainWindow, "Kilps3")->trigger();
        // Exit raises exactly one message, the save question.
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QCOMPARE(WindowInteraction::recordedMessages().first().text, u"Szeretné menteni az adatbázist?"_s);
    }

    void theFirstStartFitsTheScreenAndTheNextOneOpensAtTheSizeItWasLeft()
    {
        QTemporaryDir base;
        {
            const bq::AppFolders folders(base.path(), base.path() + u"/docs"_s);
            DesktopProgram bare(folders, QString(), DesktopProgram::MarketplaceCommands::LeftOut);
            const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
            // A bare DesktopProgram uses the first-run size of 1024×700 bounded to the available
            // screen area; for example, with only 640 pixels of available height it opens at
            // 1024×640.
            QCOMPARE(bare.mainWindow().size(), QSize(1024, 700).boundedTo(available));
        }
        {
            DesktopProgramFixture first(base.path(), {});
            WindowInteraction::presetAnswers({u"Nem"_s});
            first.start();
            first.main().resize(1300, 820);
            // QTRY_COMPARE waits for the resize to settle, because a window system may apply it
            // later.
            QTRY_COMPARE(first.main().size(), QSize(1300, 820));
            WindowInteraction::presetAnswers({u"Nem"_s});
            // Exiting through Kilps3 lets the program keep its size, with the save prompt answered
            // "Nem".
            control<QAction>(first.main(), "Kilps3")->trigger();
        }
        DesktopProgramFixture second(base.path(), {});
        // No start() call is needed; the size left by the first run is already applied when the
        // fixture builds the windows.
        QCOMPARE(second.main().size(), QSize(1300, 820));
    }
};

QTEST_MAIN(MainWindowStartupTest)
#include "MainWindowStartupTest.moc"
