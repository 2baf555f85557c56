/*
 * Runs the listing editor's description page against a freshly created listings file in a
 * temporary folder. Results are read straight from the ProductDesc column and from the seged.htm
 * work file in the data folder. Each test inserts a listing, opens it through a fixed sequence of
 * page calls, waits until the editing view has loaded and is in design mode, and then switches
 * tabs, edits through the view's script calls and leaves the page. The checks cover how text is
 * wrapped on opening and unwrapped on leaving, how tags are rewritten, and whether formatting
 * survives the source, editing and rendered views.
 */
#include "editor/ui/DescriptionPage.h"
#include "appstate/AppState.h"
#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/WorkingCopies.h"
#include "core/ui/HtmlView.h"
#include "editor/description/DescriptionText.h"
#include "support/WindowControls.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The description page over the real browser engine and a real listings file.
class DescriptionPageTest : public QObject {
    Q_OBJECT

private:
    // Owns the folder that holds the working copies and the listings file; it is replaced in each
    // init, so every test starts from empty files.
    std::unique_ptr<QTemporaryDir> m_base;
    // Records message boxes instead of showing them; m_state is built on a reference to it.
    bq::ScriptedInteraction m_ui;
    std::unique_ptr<bq::AppState> m_state;
    std::unique_ptr<DescriptionPage> m_page;

    qint64 insertListing(const QString& description)
    {
        QSqlQuery insert(m_state->databases.listings().database());
        insert.prepare(u"INSERT INTO MarlioQor (ProductName, ProductDesc) VALUES ('x', ?)"_s);
        insert.addBindValue(description);
        // Returns the new row's ID, or -1 when the insert fails; binding the value keeps quotes
        // and markup in descriptions intact.
        return insert.exec() ? insert.lastInsertId().toLongLong() : -1;
    }
    QString stored(qint64 id)
    {
        QSqlQuery query(m_state->databases.listings().database());
        query.exec(u"SELECT ProductDesc FROM MarlioQor WHERE ID = "_s + QString::number(id));
        // An empty string when no row has that ID.
        return query.next() ? query.value(0).toString() : QString();
    }
    QByteArray workFile() const
    {
        QFile file(m_state->folders.dataFile(u"seged.htm"_s));
        // Empty when the work file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void open(qint64 id)
    {
        m_page->setListing(id, QString());
        m_page->enterPage();
        m_page->LoadDescriptionView();
        // The toolbar is switched off last; it is expected to come back on only once the editing
        // view is ready, which waitForEditing polls for.
        m_page->setToolbarEnabled(false);
    }
    void waitForEditing()
    {
        QVERIFY(m_page->editingView()->waitForLoad());
        // QTRY_ keeps the event loop running and retries until the condition holds or its timeout
        // passes, because the toolbar and design mode switch on only after loading.
        QTRY_VERIFY(control<QToolButton>(*m_page, "btnBold")->isEnabled());
        QTRY_COMPARE(m_page->editingView()->evaluate(u"document.designMode"_s), QVariant(u"on"_s));
    }
    void chooseTab(int tab) { control<QTabBar>(*m_page, "TabControl1")->setCurrentIndex(tab); }

private Q_SLOTS:
    void init()
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        m_base = std::make_unique<QTemporaryDir>();
        bq::AppFolders folders(m_base->path(), m_base->filePath(u"docs"_s));
        (void)bq::PrepareWorkingCopies(folders);
        m_state = std::make_unique<bq::AppState>(folders, m_ui);
        const QString file = m_base->filePath(u"listings.vdb"_s);
        QVERIFY(bq::CreateEmptyDatabase(file, bq::DatabaseKind::Listings).ok());
        QVERIFY(m_state->databases.OpenFile(bq::DatabaseKind::Listings, file));
        // The page is built on the state, so cleanup destroys it first.
        m_page = std::make_unique<DescriptionPage>(*m_state);
        m_page->resize(620, 400);
        m_page->show();
    }
    void cleanup()
    {
        m_page.reset();
        m_state.reset();
    }

    void plainTextIsWrappedAndTheEditingViewLeavesTheBody()
    {
        const qint64 plain = insertListing(u"abc"_s);
        open(plain);
        const QString wrapped = bq::WrapDescription(u"abc"_s);
        // Opening already writes the wrapped form back to the row and to the work file, before any
        // editing.
        QCOMPARE(stored(plain), wrapped);
        QCOMPARE(workFile(), bq::WorkFileBytes(wrapped));
        // The toolbar stays off until the editing view is ready.
        QVERIFY(!control<QToolButton>(*m_page, "btnBold")->isEnabled());
        waitForEditing();
        m_page->LeaveDescriptionPage();
        // Leaving stores only the body content, so the plain text comes back unwrapped.
        QCOMPARE(stored(plain), u"abc"_s);

        const qint64 lines = insertListing(u"<p>első<br>második</p>sor<br>"_s);
        open(lines);
        waitForEditing();
        m_page->LeaveDescriptionPage();
        // Tags come back rewritten, with p in upper case and br as the self-closing <br />, while
        // the text is untouched; no message is shown for the rewrite.
        QCOMPARE(stored(lines), u"<P>első<br />második</P>sor<br />"_s);
        QVERIFY(m_ui.messages().isEmpty());
    }

    void formattedTextSurvivesTheSourceAndTheRenderedView()
    {
        const qint64 id = insertListing(QString());
        open(id);
        waitForEditing();
        HtmlView* editing = m_page->editingView();
        // The body is focused first so that insertText goes into it.
        editing->evaluate(u"document.body.focus(); true"_s);
        editing->execCommand(u"insertText"_s, u"Szép tölgy € komód"_s);
        editing->execCommand(u"SelectAll"_s);
        control<QToolButton>(*m_page, "btnBold")->click();
        control<QToolButton>(*m_page, "btnCenter")->click();
        // Center stays checked while the selection is centred.
        QVERIFY(control<QToolButton>(*m_page, "btnCenter")->isChecked());

        chooseTab(DescriptionPage::SourceText);
        const QString source = control<QPlainTextEdit>(*m_page, "Memo1")->toPlainText();
        QVERIFY2(source.contains(u"<B>Szép tölgy € komód</B>"_s), qPrintable(source));
        // The source tab shows the bold tag in upper case and the centring as a text-align style.
        QVERIFY2(source.contains(u"text-align: center"_s), qPrintable(source));

        // Text appended in the source tab has to reach the editing view, which reloads, hence the
        // wait that follows.
        control<QPlainTextEdit>(*m_page, "Memo1")->setPlainText(source + u"<I>új sor</I>"_s);
        chooseTab(DescriptionPage::EditingView);
        waitForEditing();
        const std::optional<QString> html = editing->outerHtml();
        QVERIFY(html);
        const QString edited = *html;
        QVERIFY2(edited.contains(u"<B>Szép tölgy € komód</B>"_s), qPrintable(edited));
        QVERIFY2(edited.contains(u"<I>új sor</I>"_s), qPrintable(edited));

        chooseTab(DescriptionPage::RenderedView);
        QVERIFY(m_page->renderedView()->waitForLoad());
        const std::optional<QString> rendered = m_page->renderedView()->outerHtml();
        QVERIFY(rendered);
        QVERIFY(rendered->contains(u"<B>Szép tölgy € komód</B>"_s));
        m_page->LeaveDescriptionPage();
        // The stored value is the body content, with the tags as the source tab showed them.
        QVERIFY2(stored(id).contains(u"<B>Szép tölgy € komód</B>"_s), qPrintable(stored(id)));
        QVERIFY(stored(id).contains(u"<I>új sor</I>"_s));
        // The BODY tag itself is never stored.
        QVERIFY(!stored(id).contains(u"<BODY>"_s));
        // The work file declares ISO-8859-2 and carries the euro sign as a reference.
        QVERIFY(workFile().contains("&#8364;"));
    }
};

QTEST_MAIN(DescriptionPageTest)
#include "DescriptionPageTest.moc"
