/*
 * Checks the listing template round trip in the running desktop program against the service m_sim
 * starts. fillAndSaveAsTemplate fills an editor, stores four pictures straight into the listings
 * database and saves the result under a name through the TForm7 dialog. checkApplied then compares
 * a later editor and its MarlioQor row with those same values. The test opens three editors in
 * turn, each handled in an OnNextModal callback queued before menuNewAuktion. The first saves the
 * template and tries a duplicate name, the second picks the template from the TForm8 list, and the
 * third loads it with Button8.
 */
#include "core/ui/WindowInteraction.h"
#include "editor/pictures/ListingPictureStore.h"
#include "editor/ui/ListingEditor.h"
#include "support/DesktopProgramFixture.h"
#include "support/MarlioSimProcess.h"
#include "support/OnNextModal.h"
#include "support/TestJpeg.h"
#include "support/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// A seller saves a listing with four pictures as a template through the editor, makes it the
// default in the template list and loads it into new listings, against a real marlio-sim.
class ListingTemplatesWindowTest : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase; its baseUrl is passed to the program as the service address.
    MarlioSimProcess m_sim;

    // Clicks Button3 to move the editor to its next page.
    static void next(QWidget& editor) { control<QPushButton>(editor, "Button3")->click(); }

    // Selects the tree item whose text matches name exactly at any depth; a missing name fails
    // with that name as the message.
    static void chooseNode(QWidget& editor, const QString& name)
    {
        auto* tree = control<QTreeWidget>(editor, "TreeView1");
        const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        tree->setCurrentItem(found.first());
    }

    // Takes the connection from the program's own state, so pictures are written to and read from
    // the same database the editor uses.
    static QSqlDatabase listings(DesktopProgramFixture& program)
    {
        return program.state().databases.listings().database();
    }

    // The cast expects the modal widget to be a ListingEditor; listingId is the MarlioQor ID that
    // the editor works on.
    static qint64 listingOf(QWidget* editor) { return static_cast<ListingEditor*>(editor)->listingId(); }

    // Fills a listing in the editor, gives it four pictures and saves it as the template `name`.
    static void fillAndSaveAsTemplate(DesktopProgramFixture& program, QWidget* editor, const QString& name)
    {
        // With no template saved yet, both buttons start disabled; after the save below, Button9
        // is expected to be enabled.
        QVERIFY(!control<QPushButton>(*editor, "Button8")->isEnabled());
        QVERIFY(!control<QPushButton>(*editor, "Button9")->isEnabled());
        control<QLineEdit>(*editor, "DBEdit5")->setText(u"Tölgy komód"_s);
        control<QLineEdit>(*editor, "DBEdit1")->setText(u"akció; ma"_s);
        chooseNode(*editor, u"Szekrény, komód"_s);
        next(*editor);
        control<QComboBox>(*editor, "cspcombo1")->setCurrentIndex(2);
        control<QLineEdit>(*editor, "cspedit9")->setText(u"tölgyfa"_s);
        next(*editor);
        control<QTabBar>(*editor, "TabControl1")->setCurrentIndex(1);
        control<QPlainTextEdit>(*editor, "Memo1")->setPlainText(u"<p>Kérdése van?</p>"_s);
        next(*editor);
        control<QRadioButton>(*editor, "RadioFixpriceAuction")->click();
        control<QLineEdit>(*editor, "EditFixPrice")->setText(u"45000"_s);
        control<QCheckBox>(*editor, "CheckMarlio")->click();
        control<QComboBox>(*editor, "ComboDeliveryTemplate")->setCurrentIndex(0);
        // The pictures go into the first four picture columns directly by listing ID rather than
        // through the picture page, so the template save has to pick them up from the database.
        const bq::ListingPictureStore pictures(listings(program));
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY(pictures.store(listingOf(editor), QString(bq::PictureColumns[slot]), MakeTestJpeg(600, 400)));

        // The name dialog must open with an empty Edit1; pressing Return in that field confirms
        // the typed name.
        OnNextModal([name](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), u"TForm7"_s);
            QCOMPARE(dialog->windowTitle(), u"Sablon mentése"_s);
            QCOMPARE(control<QLineEdit>(*dialog, "Edit1")->text(), QString());
            control<QLineEdit>(*dialog, "Edit1")->setText(name);
            QTest::keyClick(control<QLineEdit>(*dialog, "Edit1"), Qt::Key_Return);
        });
        // Button7 opens the dialog answered above and returns only after that dialog closes.
        control<QPushButton>(*editor, "Button7")->click();
        QVERIFY(control<QPushButton>(*editor, "Button9")->isEnabled());
    }

    // What a new listing shows after the template was applied, and its row.
    static void checkApplied(DesktopProgramFixture& program, QWidget* editor)
    {
        QCOMPARE(control<QLineEdit>(*editor, "DBEdit5")->text(), u"Tölgy komód"_s);
        QCOMPARE(control<QLineEdit>(*editor, "DBEdit1")->text(), u"akció; ma"_s);
        QCOMPARE(control<QTreeWidget>(*editor, "TreeView1")->currentItem()->text(0), u"Szekrény, komód"_s);
        QCOMPARE(control<QComboBox>(*editor, "cspcombo1")->currentText(), u"Használt"_s);
        QCOMPARE(control<QLineEdit>(*editor, "cspedit9")->text(), u"tölgyfa"_s);
        QCOMPARE(control<QLineEdit>(*editor, "EditFixPrice")->text(), u"45000"_s);
        QVERIFY(control<QCheckBox>(*editor, "CheckMarlio")->isChecked());
        // The description is read from the stored row rather than from Memo1, to see what was
        // actually saved.
        QSqlQuery row(listings(program));
        row.prepare(u"SELECT ProductDesc FROM MarlioQor WHERE ID = ?"_s);
        row.addBindValue(listingOf(editor));
        QVERIFY(row.exec() && row.next());
        // The description page keeps the description as a whole document.
        QVERIFY2(row.value(0).toString().contains(u"<body><p>Kérdése van?</p></body>"_s),
                 qPrintable(row.value(0).toString()));
        // Every picture slot is decoded: the four 600 by 400 inputs must come back 295 pixels
        // wide, and each remaining slot must give width 0.
        const bq::ListingPictureStore pictures(listings(program));
        for (int slot = 0; slot < bq::PictureSlots; ++slot) {
            const DecodedJpeg picture = DecodeRgb(*pictures.load(listingOf(editor), QString(bq::PictureColumns[slot])));
            QCOMPARE(picture.width, slot < 4 ? 295 : 0);
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_sim.start(), qPrintable(m_sim.lastOutput())); }

    void savesATemplateMakesItTheDefaultAndLoadsItIntoNewListings()
    {
        WindowInteraction::recordedMessages().clear();
        DesktopProgramFixture program({.defaultDatabases = true, .serviceUrl = m_sim.baseUrl()});
        OnNextModal([](QWidget* login) {
            control<QLineEdit>(*login, "UserName")->setText(u"demo"_s);
            control<QLineEdit>(*login, "Password")->setText(u"demo"_s);
            control<QPushButton>(*login, "OKBtn")->click();
        });
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        // This Ok answers the notice shown after the template download.
        WindowInteraction::presetAnswers({u"Ok"_s});
        control<QAction>(program.main(), "Szlltsisablonokletltse1")->trigger();

        // A first listing, saved as the template "komód" and saved itself.
        OnNextModal([&program](QWidget* editor) {
            fillAndSaveAsTemplate(program, editor, u"komód"_s);
            // The same name again is refused and the name window stays open until cancelled.
            WindowInteraction::presetAnswers({u"Ok"_s});
            OnNextModal([](QWidget* dialog) {
                control<QLineEdit>(*dialog, "Edit1")->setText(u"komód"_s);
                control<QPushButton>(*dialog, "Button1")->click();
                // With a name that already exists, Button1 leaves the dialog visible; only Escape
                // ends the modal so that the outer Button7 click can return.
                QVERIFY(dialog->isVisible());
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            // The Ok queued above answers the refusal message, and the text of the last recorded
            // message is checked once the click returns.
            control<QPushButton>(*editor, "Button7")->click();
            QCOMPARE(WindowInteraction::recordedMessages().last().text, u"Ilyen nevű sablon már létezik!"_s);
            // Two more pages are passed before Button5 saves the listing itself.
            next(*editor);
            next(*editor);
            control<QPushButton>(*editor, "Button5")->click();
        });
        control<QAction>(program.main(), "menuNewAuktion")->trigger();
        // The saved template's pictures are expected as four files in the templateimg data folder,
        // named after the template with suffixes 1 to 4; sorting by name fixes their order for the
        // comparison.
        const QStringList files = QDir(program.folders().dataFile(u"templateimg"_s)).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{u"komód_1.jpg"_s, u"komód_2.jpg"_s, u"komód_3.jpg"_s, u"komód_4.jpg"_s}));

        // A new listing: the list makes it the default and loads it.
        bool loaded = false;
        OnNextModal([&program, &loaded](QWidget* editor) {
            // A template now exists, so Button9 is on, while Button8 stays off until the list has
            // been used.
            QVERIFY(!control<QPushButton>(*editor, "Button8")->isEnabled());
            QVERIFY(control<QPushButton>(*editor, "Button9")->isEnabled());
            // The list must hold exactly the one saved template; Button1 and then Button5 are
            // clicked in it before the editor is checked.
            OnNextModal([](QWidget* list) {
                QCOMPARE(list->objectName(), u"TForm8"_s);
                auto* grid = control<QTableView>(*list, "DBGrid1");
                QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Sablon név"_s);
                QCOMPARE(grid->model()->rowCount(), 1);
                QCOMPARE(grid->model()->index(0, 0).data().toString(), u"komód"_s);
                control<QPushButton>(*list, "Button1")->click();
                control<QPushButton>(*list, "Button5")->click();
            });
            control<QPushButton>(*editor, "Button9")->click();
            checkApplied(program, editor);
            QVERIFY(control<QPushButton>(*editor, "Button8")->isEnabled());
            loaded = true;
            // ButtonExit leaves without saving, which is why only two rows appear at the end.
            control<QPushButton>(*editor, "ButtonExit")->click();
        });
        control<QAction>(program.main(), "menuNewAuktion")->trigger();
        QVERIFY(loaded);

        // Cancel cleared the hand-over mark: the next new listing opens empty, and
        // "Alapértelmezett betöltése" applies the default template.
        loaded = false;
        OnNextModal([&program, &loaded](QWidget* editor) {
            QCOMPARE(control<QLineEdit>(*editor, "DBEdit5")->text(), QString());
            QVERIFY(control<QPushButton>(*editor, "Button8")->isEnabled());
            control<QPushButton>(*editor, "Button8")->click();
            checkApplied(program, editor);
            // Five clicks pass every page before Button5 saves, which makes the second stored
            // listing.
            next(*editor);
            next(*editor);
            next(*editor);
            next(*editor);
            next(*editor);
            control<QPushButton>(*editor, "Button5")->click();
            loaded = true;
        });
        control<QAction>(program.main(), "menuNewAuktion")->trigger();
        QVERIFY(loaded);
        // Two rows are expected: one from the first editor and one from the third, since the
        // second editor left through ButtonExit.
        QTableView* editing = program.grid(u"DBGrid7"_s);
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s),
                 (QStringList{u"Tölgy komód"_s, u"Tölgy komód"_s}));
    }
};

QTEST_MAIN(ListingTemplatesWindowTest)
#include "ListingTemplatesWindowTest.moc"
