/*
 * Drives the whole desktop program against the service that m_sim starts, and answers each modal
 * window from a callback queued with OnNextModal before the action that opens it. initTestCase
 * starts that service once. The single test then starts the program with default databases and
 * logs in through the queued login callback. It triggers the template download and fills the
 * editor page by page, moving on with Button3. Finally it reopens the saved row from the DBGrid7
 * grid and checks that each entered value came back.
 */
#include "core/ui/WindowInteraction.h"
#include "support/DesktopProgramFixture.h"
#include "support/MarlioSimProcess.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// A seller's first listing from an empty database, through the main window against a real
// marlio-sim: log in, fetch the delivery templates, create a listing in a category with
// properties, find it in the editing list and open it again.
class ListingEditorWorkflowTest : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase and shared by the test; its baseUrl is the service address the
    // program is given.
    MarlioSimProcess m_sim;

    // Selects the tree item whose text matches name exactly, searching every level. A missing name
    // fails with that name as the message, but QVERIFY2 returns only from this helper, so the
    // caller's later steps still run.
    static void chooseNode(QWidget& editor, const QString& name)
    {
        auto* tree = control<QTreeWidget>(editor, "TreeView1");
        const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        tree->setCurrentItem(found.first());
    }

    // Clicks Button3, which the test uses to move the editor to its next page; each page's fields
    // are set before this click.
    static void next(QWidget& editor) { control<QPushButton>(editor, "Button3")->click(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_sim.start(), qPrintable(m_sim.lastOutput())); }

    void createsAListingFromTheMainWindowAndOpensItAgain()
    {
        // Clears messages recorded earlier so that later checks see only this test's messages.
        WindowInteraction::recordedMessages().clear();
        DesktopProgramFixture program({.defaultDatabases = true, .serviceUrl = m_sim.baseUrl()});
        // Queued before start so that it answers the login modal that start opens; the session is
        // then checked as logged in.
        OnNextModal([](QWidget* login) {
            control<QLineEdit>(*login, "UserName")->setText(u"demo"_s);
            control<QLineEdit>(*login, "Password")->setText(u"demo"_s);
            control<QPushButton>(*login, "OKBtn")->click();
        });
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        QVERIFY(program.state().marketplace.session().state().loggedIn());
        WindowInteraction::presetAnswers({u"Ok"_s}); // the notice that the templates arrived
        // The downloaded template list must not be empty, because the editor later picks index 0
        // of ComboDeliveryTemplate.
        control<QAction>(program.main(), "Szlltsisablonokletltse1")->trigger();
        QVERIFY(!program.state().marketplace.deliveryTemplates().isEmpty());

        // The whole editor session runs inside the callback, because the editor is modal and the
        // trigger of menuNewAuktion returns only once that modal ends.
        OnNextModal([](QWidget* editor) {
            QCOMPARE(editor->objectName(), u"TCustForm"_s);
            control<QLineEdit>(*editor, "DBEdit5")->setText(u"Tölgy komód"_s);
            chooseNode(*editor, u"Szekrény, komód"_s);
            next(*editor);
            // Index 2 is read back as the text Használt when the listing is reopened below.
            control<QComboBox>(*editor, "cspcombo1")->setCurrentIndex(2);
            control<QLineEdit>(*editor, "cspedit9")->setText(u"tölgyfa"_s);
            next(*editor);
            control<QTabBar>(*editor, "TabControl1")->setCurrentIndex(1);
            control<QPlainTextEdit>(*editor, "Memo1")->setPlainText(u"<p>Szép, régi darab.</p>"_s);
            next(*editor);
            control<QRadioButton>(*editor, "RadioFixpriceAuction")->click();
            control<QLineEdit>(*editor, "EditFixPrice")->setText(u"45000"_s);
            control<QCheckBox>(*editor, "CheckMarlio")->click();
            control<QComboBox>(*editor, "ComboDeliveryTemplate")->setCurrentIndex(0);
            // The two remaining pages are passed without changes before Button5 is clicked.
            next(*editor);
            next(*editor);
            control<QPushButton>(*editor, "Button5")->click();
        });
        control<QAction>(program.main(), "menuNewAuktion")->trigger();

        // The new listing must be the only row in DBGrid7, and its Category column must show the
        // node text chosen in the tree.
        QTableView* editing = program.grid(u"DBGrid7"_s);
        QCOMPARE(DesktopProgramFixture::column(editing, u"ProductName"_s), QStringList{u"Tölgy komód"_s});
        const int category = DesktopProgramFixture::model(editing).columnOf(u"Category"_s);
        QCOMPARE(editing->model()->index(0, category).data().toString(), u"Szekrény, komód"_s);

        // checked proves that the callback ran; without it, an editor that never opened would skip
        // every comparison inside and the test would still pass.
        bool checked = false;
        OnNextModal([&checked](QWidget* editor) {
            QCOMPARE(control<QLineEdit>(*editor, "DBEdit5")->text(), u"Tölgy komód"_s);
            QCOMPARE(control<QComboBox>(*editor, "cspcombo1")->currentText(), u"Használt"_s);
            QCOMPARE(control<QLineEdit>(*editor, "cspedit9")->text(), u"tölgyfa"_s);
            QCOMPARE(control<QLineEdit>(*editor, "EditFixPrice")->text(), u"45000"_s);
            QVERIFY(control<QRadioButton>(*editor, "RadioFixpriceAuction")->isChecked());
            QVERIFY(control<QCheckBox>(*editor, "CheckMarlio")->isChecked());
            checked = true;
        });
        // Row 0 is made current so that menuEditauktion opens that listing.
        editing->setCurrentIndex(editing->model()->index(0, 0));
        control<QAction>(program.main(), "menuEditauktion")->trigger();
        QVERIFY(checked);
    }
};

QTEST_MAIN(ListingEditorWorkflowTest)
#include "ListingEditorWorkflowTest.moc"
