/*
 * Drives HtmlView over a real browser engine through Qt Test slots; init gives each test a fresh,
 * shown view and cleanup destroys it. The tests check that the document comes back with upper-case
 * tag names and double-quoted attributes, and that page scripts never run. They also check that
 * design mode and editing commands change the markup, and that the engine is made only on first
 * showing or use. Reloading and clicked links are covered too.
 */
#include "core/ui/HtmlView.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// QVERIFY and QCOMPARE return only from this helper, so a failed open or short write marks the
// test failed while the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The HTML view over the real browser engine: what it loads, what it gives back, what runs.
class HtmlViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // A new view per test keeps load state, design mode and the engine, made on first use,
        // from leaking between tests.
        m_view = std::make_unique<HtmlView>();
        m_view->resize(400, 300);
        m_view->show();
    }
    void cleanup() { m_view.reset(); }

    void givesTheDocumentWithUpperCaseTagNames()
    {
        const QString file = m_dir.filePath(u"a.htm"_s);
        writeFile(file,
                  "<html><head><title>t</title></head><body>a<br>b &amp; &lt;c&gt;"
                  "<p class=\"x\" title='say \"hi\"'>p</p><img src=\"none.jpg\"></body></html>");
        QSignalSpy finished(m_view.get(), &HtmlView::loadFinished);
        QVERIFY(!m_view->hasDocument());
        // Without a document, outerHtml gives an empty optional.
        QVERIFY(!m_view->outerHtml());
        m_view->openFile(file);
        // openFile has finished loading by the time it returns: the document is there and
        // loadFinished fired once with true, with no wait.
        QVERIFY(m_view->hasDocument());
        // The single-quoted attribute comes back double-quoted with its inner quotes as &quot;,
        // and every tag name is upper-case.
        QCOMPARE(m_view->outerHtml(),
                 u"<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>a<BR>b &amp; &lt;c&gt;"
                 "<P class=\"x\" title=\"say &quot;hi&quot;\">p</P><IMG src=\"none.jpg\"></BODY></HTML>"_s);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    void pageScriptsNeverRun()
    {
        m_view->setHtml(u"<html><head><title>quiet</title><script>document.title = 'ran';</script></head>"
                        "<body onload=\"document.title = 'loaded'\"><img src=\"x:\" onerror=\"document.title = 'err'\">"
                        "</body></html>"_s);
        QVERIFY(m_view->waitForLoad());
        // Neither the script block, the onload handler nor the image error handler changed the
        // title, though the script element stays in the markup.
        QCOMPARE(m_view->evaluate(u"document.title"_s), QVariant(u"quiet"_s));
        QVERIFY(m_view->outerHtml().value_or(QString()).contains(u"<SCRIPT>document.title = 'ran';</SCRIPT>"_s));
    }

    void designModeAndEditingCommandsChangeTheDocument()
    {
        m_view->setHtml(u"<html><body>text</body></html>"_s);
        QVERIFY(m_view->waitForLoad());
        m_view->setDesignMode(true);
        QCOMPARE(m_view->evaluate(u"document.designMode"_s), QVariant(u"on"_s));
        m_view->execCommand(u"SelectAll"_s);
        m_view->execCommand(u"Bold"_s);
        m_view->execCommand(u"ForeColor"_s, u"#ff0000"_s);
        // SelectAll makes every command act on the whole body, so the markup then holds B, a color
        // attribute and a size attribute.
        m_view->execCommand(u"FontSize"_s, u"5"_s, true);
        const QString html = *m_view->outerHtml();
        QVERIFY2(html.contains(u"<B>"_s), qPrintable(html));
        QVERIFY2(html.contains(u"color=\"#ff0000\""_s), qPrintable(html));
        QVERIFY2(html.contains(u"size=\"5\""_s), qPrintable(html));
        m_view->setDesignMode(false);
        QCOMPARE(m_view->evaluate(u"document.designMode"_s), QVariant(u"off"_s));
    }

    void theEngineStartsWithTheFirstShowingOrUse()
    {
        HtmlView shown;
        // No engine child exists before the first showing, yet the size hint already equals a
        // plain QWebEngineView's.
        QVERIFY(!shown.findChild<QWebEngineView*>());
        QCOMPARE(shown.sizeHint(), QWebEngineView().sizeHint());
        shown.show();
        auto* engine = shown.findChild<QWebEngineView*>();
        QVERIFY(engine);
        QVERIFY(engine->isVisible());
        // Once made, the engine takes the view's focus and supplies its size hint.
        QCOMPARE(shown.focusProxy(), static_cast<QWidget*>(engine));
        QCOMPARE(shown.sizeHint(), engine->sizeHint());

        HtmlView used;
        // Using the view without showing it also makes the engine.
        used.setHtml(u"<html><body>used</body></html>"_s);
        QVERIFY(used.findChild<QWebEngineView*>());
        QVERIFY(used.outerHtml().value_or(QString()).contains(u"<BODY>used</BODY>"_s));
    }

    void reloadReadsTheFileAgain()
    {
        const QString file = m_dir.filePath(u"b.htm"_s);
        // With no file opened there is nothing to reload.
        QVERIFY(!m_view->reload());
        writeFile(file, "<html><body>one</body></html>");
        m_view->openFile(file);
        QVERIFY(m_view->outerHtml().value_or(QString()).contains(u"<BODY>one</BODY>"_s));
        writeFile(file, "<html><body>two</body></html>");
        QVERIFY(m_view->reload());
        // reload returns while still loading; outerHtml then gives the new content, and loading
        // has ended by the time it returns.
        QVERIFY(m_view->isLoading());
        QVERIFY(m_view->outerHtml().value_or(QString()).contains(u"<BODY>two</BODY>"_s));
        QVERIFY(!m_view->isLoading());
    }

    void followingALinkKeepsTheDocument()
    {
        const QString file = m_dir.filePath(u"c.htm"_s);
        const QString other = m_dir.filePath(u"other.htm"_s);
        writeFile(other, "<html><body>foreign</body></html>");
        writeFile(file, "<html><body><a id=\"l\" href=\"other.htm\">go</a></body></html>");
        m_view->openFile(file);
        QVERIFY(m_view->waitForLoad());
        m_view->evaluate(u"document.getElementById('l').click(); true"_s);
        // The wait gives the click's navigation time to start before the load is awaited.
        QTest::qWait(500);
        QVERIFY(m_view->waitForLoad());
        // The view still holds the original document with its link, not other.htm.
        QVERIFY(m_view->outerHtml().value_or(QString()).contains(u">go</A>"_s));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HtmlView> m_view;
};

QTEST_MAIN(HtmlViewTest)
#include "HtmlViewTest.moc"
