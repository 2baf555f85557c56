/*
 * Runs the whole desktop program on a prepared listings file and drives the bulk modification
 * window through OnNextModal, whose lambda runs once the modal window opens. Three listings are
 * inserted and two are selected in the editing grid. The BulkButton click then opens the window.
 * Inside it the lambda raises the start price, sets the category after one refused top-level
 * choice, prepends to the description and closes the window. Afterwards the database shows that
 * only the selected listings changed, and that the refusal was the only message box recorded.
 */
#include "bulk/ui/BulkModificationWindow.h"
#include "appstate/AppState.h"
#include "core/ui/HtmlView.h"
#include "core/ui/WindowInteraction.h"
#include "workspace/ui/DataGrid.h"

#include "support/DesktopProgramFixture.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The bulk modification from the main window on a real database: the seller selects listings,
// changes their price on the first page and their category on the second, each in one press.
class BulkModificationWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clears the recorded message boxes before each slot, so the final comparison sees only this
    // test's boxes.
    void init() { WindowInteraction::recordedMessages().clear(); }

    void aPriceAndACategoryChangeOnTheSelectedListings()
    {
        DesktopProgramFixture program({.defaultDatabases = true});
        DesktopProgramFixture::prepare(
            program.listingsFile,
            {u"INSERT INTO MarlioQor (ProductName, Uploaded, ProductUpsetPrice, ProductMinPrice, Category) VALUES "
             "('egyik', 'n', 1000, 1000, 5), ('másik', 'n', 2000, 500, 5), ('harmadik', 'n', 3000, 3000, 5)"_s,
             u"UPDATE MarlioQor SET ProductDesc = 'régi' WHERE ProductName = 'egyik'"_s});
        QCOMPARE(program.start(), bq::StartupOutcome::Running);
        bq::ReferenceLists& lists = program.state().refdata;
        // Replaces the categories after startup so that the tree offers parent 1000 and its child
        // 1003; reindex() makes lookups see them.
        lists.CategoryList = {{1000, u"Bútor"_s, 0, 0, u'a', 0, {}, 0}, {1003, u"Komód"_s, 1, 1000, u'b', 0, {}, 1}};
        lists.reindex();

        QTableView* editing = program.grid(u"DBGrid7"_s);
        const QStringList names = DesktopProgramFixture::column(editing, u"ProductName"_s);
        editing->selectionModel()->clearSelection();
        // Rows are found by name rather than position. The second listing is added with
        // Select|Rows so that the first stays selected.
        editing->selectRow(int(names.indexOf(u"egyik"_s)));
        editing->selectionModel()->select(editing->model()->index(int(names.indexOf(u"másik"_s)), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);

        OnNextModal([](QWidget* window) {
            QCOMPARE(window->objectName(), u"TForm5"_s);
            QCOMPARE(window->windowTitle(), u"Tömeges módosítás"_s);
            auto* field = control<QComboBox>(*window, "mit0");
            field->setCurrentIndex(field->findText(u"Kikiáltási ár"_s));
            auto* operation = control<QComboBox>(*window, "hogyan0");
            operation->setCurrentIndex(operation->findText(u"Növel"_s));
            control<QLineEdit>(*window, "mivel0")->setText(u"100"_s);
            // The frame of the field rows has a "Button1" of its own.
            auto* modify = window->findChild<QPushButton*>(u"Button1"_s, Qt::FindDirectChildrenOnly);
            QVERIFY(modify);
            QCOMPARE(modify->text(), u"Módosítás"_s);
            // Raises both selected start prices by 100: 1000/1000 becomes 1100/1100 and 2000/500
            // becomes 2100/500.
            modify->click();

            control<QPushButton>(*window, "Button3")->click();
            control<QPushButton>(*window, "Button6")->click();
            control<QPushButton>(*window, "Button3")->click();
            // The test expects Button3 to be disabled after these presses, before it picks from
            // the tree.
            QVERIFY(!control<QPushButton>(*window, "Button3")->isEnabled());
            auto* tree = control<QTreeWidget>(*window, "TreeView1");
            tree->setCurrentItem(tree->topLevelItem(0));
            modify->click(); // a top-level category is refused
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            modify->click();

            // The description page: the text typed into its document goes before the old one.
            control<QPushButton>(*window, "Button7")->click();
            auto* editor = control<HtmlView>(*window, "WebBrowser1");
            QVERIFY(editor->waitForLoad());
            // Sets the body and reads designMode in one script. An empty result becomes an empty
            // string, which fails the comparison with "on".
            QVERIFY(editor->evaluate(u"document.body.innerHTML = '<b>Akció</b> '; document.designMode"_s)
                        .value_or(QVariant())
                        .toString()
                        .compare(u"on"_s, Qt::CaseInsensitive)
                    == 0);
            // Index 1 of ComboDesc must put the typed text before the old description, as the
            // expected "<B>Akció</B> régi" shows.
            control<QComboBox>(*window, "ComboDesc")->setCurrentIndex(1);
            modify->click();
            control<QPushButton>(*window, "Button5")->click();
        });
        // Two preset answers for the boxes the run raises.
        WindowInteraction::presetAnswers({u"Ok"_s, u"Ok"_s});
        program.find<QPushButton>(u"BulkButton"_s)->click();

        QCOMPARE(program
                     .value(u"SELECT group_concat(ProductUpsetPrice || '/' || ProductMinPrice || '/' || Category, ' ') "
                            "FROM (SELECT * FROM MarlioQor ORDER BY ID)"_s)
                     .toString(),
                 u"1100/1100/1003 2100/500/1003 3000/3000/5"_s);
        QCOMPARE(program
                     .value(u"SELECT group_concat(ifnull(ProductDesc, '-'), '|') FROM (SELECT * FROM MarlioQor "
                            "ORDER BY ID)"_s)
                     .toString(),
                 u"<B>Akció</B> régi|<B>Akció</B> |-"_s);
        QStringList messages;
        for (const auto& box : WindowInteraction::recordedMessages())
            messages.append(box.text);
        QCOMPARE(messages, QStringList{u"Kérem válasszon ki egy kategóriát!"_s});
        // The grid keeps both listings selected after the window closes.
        QCOMPARE(static_cast<DataGrid*>(program.grid(u"DBGrid7"_s))->selectedKeys().size(), 2);
    }
};

QTEST_MAIN(BulkModificationWindowTest)
#include "BulkModificationWindowTest.moc"
