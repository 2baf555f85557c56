/*
 * Drives the main window's CSV export and import commands against database files that a
 * DesktopProgramFixture sets up. File-dialog and message-box answers are fed in advance through
 * WindowInteraction's preset queues. The tests then check the recorded message texts, the written
 * CSV lines and the listings table. init() empties the recorded messages before each test, and a
 * test that shows more than one message clears them again in between. Import tests install
 * exchangetestdata::Lists() as the reference data and write their input with WriteLines() into a
 * temporary directory owned by the test object.
 */
#include "support/DesktopProgramFixture.h"

#include "core/Cp1250.h"
#include "exchange/ExchangeTestData.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"
#include "upload/ui/ErrorListWindow.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using exchangetestdata::Record;

// The CSV commands of the main window on real database files.
class CsvExchangeWindowTest : public QObject {
    Q_OBJECT

private:
    // Reads a written CSV back through the matching text decoding and splits it on CRLF, dropping
    // the empty piece after the final line ending. A file that cannot be opened yields the single
    // line "(missing)", so comparisons fail with a readable value.
    static QStringList csvLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {u"(missing)"_s};
        return bq::DecodeTextFileBytes(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }

    // Keeps only the text of each recorded box, so comparisons ignore every other field of the
    // recorded messages.
    static QStringList recordedTexts()
    {
        QStringList texts;
        for (const bq::UserInteraction::MessageBox& box : WindowInteraction::recordedMessages())
            texts.append(box.text);
        return texts;
    }

    // Counts the MarlioQor rows through the fixture's value() query; used to see whether an import
    // emptied or refilled the listings.
    static qint64 listingCount(DesktopProgramFixture& program)
    {
        return program.value(u"SELECT count(*) FROM MarlioQor"_s).toLongLong();
    }

    // One temporary directory serves every test function of the object; each test picks its own
    // file name in it, so outputs do not overwrite one another.
    QTemporaryDir m_files;

private Q_SLOTS:
    // QtTest runs init() before every test function, so messages recorded by an earlier test never
    // reach recordedTexts().
    void init() { WindowInteraction::recordedMessages().clear(); }

    void exportsTheShownListAndTheSoldItems()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // Two rows have Uploaded 'n' and one has 'c'. Only the two 'n' rows appear in the export
        // below, and they appear in name order ('alma' before 'körte'), not in insertion order.
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {u"INSERT INTO MarlioQor (ProductName, ProductQt, Uploaded) VALUES ('körte', 1, 'n'), ('alma', 2, 'n'), "
             u"('szilva', 3, 'c')"_s});
        DesktopProgramFixture::prepare(program.soldFile,
                                       {u"INSERT INTO QorSold (Procod, ProductName) VALUES (11, 'óra')"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        MainWindow& main = program.main();

        const QString listings = m_files.filePath(u"lista.csv"_s);
        // The preset file answers the save dialog and the preset "Ok" answers the confirmation.
        // Both are queued before the click that consumes them.
        WindowInteraction::presetFiles({listings});
        WindowInteraction::presetAnswers({u"Ok"_s});
        control<QToolButton>(main, "ExportButton")->click();
        QCOMPARE(recordedTexts(), QStringList{u"A szerkesztés alatt lévő aukciók exportálása megtörtént!"_s});
        const QStringList lines = csvLines(listings);
        QCOMPARE(lines.size(), 2);
        // Each name is written quoted and followed by its quantity: 2 for 'alma', 1 for 'körte'.
        QVERIFY(lines.at(0).startsWith(u"\"alma\";2;"_s));
        QVERIFY(lines.at(1).startsWith(u"\"körte\";1;"_s));

        WindowInteraction::recordedMessages().clear();
        const QString sold = m_files.filePath(u"eladott.csv"_s);
        // The sold view is selected first; the file and answer presets are queued only afterwards,
        // right before the CsvExport trigger that consumes them.
        control<QToolButton>(main, "SoldButton")->click();
        WindowInteraction::presetFiles({sold});
        WindowInteraction::presetAnswers({u"Ok"_s});
        control<QAction>(main, "CsvExport")->trigger();
        QCOMPARE(recordedTexts(), QStringList{u"Az eladott termékek adatainak exportálása megtörtént"_s});
        QCOMPARE(csvLines(sold), QStringList{u"11;\"óra\";0;;0;\"\";\"\";\"\";\"\";\"\";\"/*\""_s});
    }

    void exportOfAnEmptyListWritesNothing()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        // Only an "Ok" is preset and no file, so the test expects the message and no save dialog.
        WindowInteraction::presetAnswers({u"Ok"_s});
        control<QToolButton>(program.main(), "ExportButton")->click();
        QCOMPARE(recordedTexts(), QStringList{u"Nincs kijelölt aukció!"_s});
    }

    void importFillsTheWorkingCopyAndShowsTheErrorList()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        // A pre-existing row 'régi' lets the test show it is gone after the import, since the grid
        // then holds only the imported name.
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('régi', 'n')"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        // The reference data is replaced after start(), so the records below resolve their region,
        // category and country ids against Lists().
        program.state().refdata = exchangetestdata::Lists();
        const QString csv = m_files.filePath(u"be.csv"_s);
        QVERIFY(exchangetestdata::WriteLines(
            csv, {Record({{1, u"\"Új lámpa\""_s}}), Record({{1, u"\"Hibás\""_s}, {13, u"0"_s}})}));

        QString caption;
        QString shown;
        // Registered before the trigger, so the handler runs when the load error list opens
        // modally. It captures the caption and the text, then clicks Button1 to close the dialog
        // so trigger() can return.
        OnNextModal([&](QWidget* modal) {
            caption = modal->windowTitle();
            shown = control<QPlainTextEdit>(*modal, "Memo1")->toPlainText();
            control<QPushButton>(*modal, "Button1")->click();
        });
        WindowInteraction::presetFiles({csv});
        control<QAction>(program.main(), "DataImportCSV")->trigger();

        QCOMPARE(caption, u"Betöltési hibalista"_s);
        // The text starts with a newline and names the second line of the file, the one built with
        // column 13 set to 0.
        QCOMPARE(shown, u"\n2. sorban - Nem adott meg Fizetési módot!"_s);
        QCOMPARE(program.windows().errorListWindow->windowTitle(), u"Hibalista"_s);
        // After the import the program works on the working listings file; the paths are compared
        // in absolute form.
        QCOMPARE(program.state().databases.currentListingsFile(),
                 QFileInfo(program.folders().workingListingsFile()).absoluteFilePath());
        QCOMPARE(DesktopProgramFixture::column(program.grid(u"DBGrid7"_s), u"ProductName"_s),
                 QStringList{u"Új lámpa"_s});
    }

    // Nothing is emptied before a file is chosen and the rows of the working copy are safe.
    void cancelledChoicesKeepTheListings()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        program.state().refdata = exchangetestdata::Lists();
        // Creates the working copy first, so the insert below lands in it and gives a row the
        // cancelled imports must keep.
        program.state().databases.NewDatabase(bq::DatabaseKind::Listings); // the working copy
        QSqlQuery(program.state().databases.listings().database())
            .exec(u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('megtartott', 'n')"_s);
        const QString csv = m_files.filePath(u"be2.csv"_s);
        QVERIFY(exchangetestdata::WriteLines(csv, {Record()}));

        // An empty file name stands for a cancelled open dialog.
        WindowInteraction::presetFiles({QString()});
        control<QToolButton>(program.main(), "ImportButton")->click();
        QCOMPARE(listingCount(program), 1);

        // "Igen" to saving the working copy, then the save dialog cancelled.
        WindowInteraction::presetFiles({csv, QString()});
        WindowInteraction::presetAnswers({u"Igen"_s});
        control<QToolButton>(program.main(), "ImportButton")->click();
        // Still one row, and it is the original one, not the record from the file: cancelling the
        // save stops the import before anything is emptied.
        QCOMPARE(listingCount(program), 1);
        QCOMPARE(program.value(u"SELECT ProductName FROM MarlioQor"_s).toString(), u"megtartott"_s);

        // "Nem": the working copy is emptied and filled from the file.
        WindowInteraction::presetFiles({csv});
        WindowInteraction::presetAnswers({u"Nem"_s});
        control<QToolButton>(program.main(), "ImportButton")->click();
        QCOMPARE(listingCount(program), 1);
        // After "Nem" the single row holds the default Record()'s name without its quotes, so the
        // earlier row was dropped rather than kept beside the new one.
        QCOMPARE(program.value(u"SELECT ProductName FROM MarlioQor"_s).toString(), u"Régi rádió"_s);
    }
};

// QTEST_MAIN creates the application object the window tests need and runs every private slot as a
// test.
QTEST_MAIN(CsvExchangeWindowTest)
#include "CsvExchangeWindowTest.moc"
