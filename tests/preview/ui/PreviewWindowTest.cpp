/*
 * Presses the main window's preview button on a running program with default databases and checks
 * two outcomes. In the first, a selected listing with a stored picture opens the modal preview
 * window; its embedded page shows the listing's name and a thumbnail, and the page and picture are
 * written into the data folder. In the second, a deleted template produces one message and no
 * page.
 */
#include "preview/ui/PreviewWindow.h"
#include "core/ui/HtmlView.h"
#include "core/ui/WindowInteraction.h"

#include "support/DesktopProgramFixture.h"
#include "support/OnNextModal.h"
#include "support/TestJpeg.h"
#include "support/WindowControls.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The preview from the main window on a real database: the page of the selected listing written
// into the data folder with its thumbnails and shown in the preview window.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Recorded messages are kept across test functions, so they are cleared here; otherwise the
    // emptiness check and the count of one would see earlier messages.
    void init() { WindowInteraction::recordedMessages().clear(); }

    void theSelectedListingIsPreviewedWithItsPictures()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {u"INSERT INTO MarlioQor (ProductName, Uploaded, ProductUpsetPrice, ProductMinPrice, ProductQt) VALUES "
             "('Első komód', 'n', 1000, 1000, 1), ('Második komód', 'n', 2000, 2000, 1)"_s});
        {
            // The picture is stored as a blob through a bound value on its own named connection,
            // because prepare takes only SQL text. The block closes so the database and query
            // objects are gone before removeDatabase below.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"picture"_s);
            db.setDatabaseName(program.listingsFile);
            QVERIFY(db.open());
            QSqlQuery update(db);
            update.prepare(u"UPDATE MarlioQor SET MainPic = ? WHERE ProductName = 'Második komód'"_s);
            // The stored picture is 640 wide, but the page's image reports a natural width of 300,
            // so the preview uses a scaled-down copy rather than the original.
            update.addBindValue(MakeTestJpeg(640, 480));
            QVERIFY(update.exec());
        }
        QSqlDatabase::removeDatabase(u"picture"_s);
        QCOMPARE(program.start(), bq::StartupOutcome::Running);

        QTableView* editing = program.grid(u"DBGrid7"_s);
        const QStringList names = DesktopProgramFixture::column(editing, u"ProductName"_s);
        editing->selectRow(int(names.indexOf(u"Második komód"_s)));

        bool shown = false;
        // The preview window is modal, so the click below does not return until it closes. The
        // callback is registered first, runs while the window is shown, and closes it with
        // Button1. `shown` proves the callback actually ran.
        OnNextModal([&shown](QWidget* window) {
            QCOMPARE(window->objectName(), u"TForm11"_s);
            QCOMPARE(window->windowTitle(), u"Aukció előnézet"_s);
            QCOMPARE(control<QPushButton>(*window, "Button1")->text(), u"Bezár"_s);
            // The engine shows the page with its thumbnail.
            auto* view = control<HtmlView>(*window, "WebBrowser1");
            QVERIFY(view->waitForLoad());
            // value_or(QVariant()) turns a failed evaluation into an empty value, so the
            // comparison fails cleanly.
            QCOMPARE(view->evaluate(u"document.querySelector('h1').textContent"_s).value_or(QVariant()).toString(),
                     u"Második komód"_s);
            QCOMPARE(view->evaluate(u"document.querySelector('.big img').naturalWidth"_s).value_or(QVariant()).toInt(),
                     300);
            control<QPushButton>(*window, "Button1")->click();
            shown = true;
        });
        program.find<QPushButton>(u"PreviewButton"_s)->click();
        QVERIFY(shown);

        // The page stays on disk after the window is closed, so its written text can be checked
        // directly.
        QFile page(program.folders().dataFile(u"preview1.html"_s));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(text.contains(u"<h1>Második komód</h1>"_s));
        QVERIFY(text.contains(u"segedMainPic.jpg"_s));
        QVERIFY(QFile::exists(program.folders().dataFile(u"segedMainPic.jpg"_s)));
        QVERIFY(WindowInteraction::recordedMessages().isEmpty());
    }

    void aMissingTemplateStopsThePreviewWithAMessage()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(program.listingsFile,
                                       {u"INSERT INTO MarlioQor (ProductName, Uploaded) VALUES ('komód', 'n')"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        // The template is removed only after startup succeeded, so the missing file is met when
        // the preview is requested.
        QVERIFY(QFile::remove(program.folders().previewTemplateFile()));
        // The preset "Ok" answers the single message box that is expected instead of blocking on
        // it.
        WindowInteraction::presetAnswers({u"Ok"_s});
        program.find<QPushButton>(u"PreviewButton"_s)->click();
        QCOMPARE(WindowInteraction::recordedMessages().size(), 1);
        QVERIFY(WindowInteraction::recordedMessages().first().text.startsWith(u"Hiányzik az előnézet sablonja"_s));
        QVERIFY(!QFile::exists(program.folders().dataFile(u"preview1.html"_s)));
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "PreviewWindowTest.moc"
