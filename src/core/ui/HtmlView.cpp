/*
 * Wraps a lazily created QWebEngineView whose page refuses to navigate away, and adds blocking
 * helpers over the engine's asynchronous calls. Every load goes through askLoad, which sets flags
 * that onLoadStarted and onLoadFinished clear. This keeps isLoading true until the load that was
 * asked for has finished, not an earlier one. waitForLoad, evaluate and outerHtml run local event
 * loops that exclude user input until a signal, an answer or a timeout arrives. Editing works by
 * switching the document into design mode and running document.execCommand scripts.
 */
#include "core/ui/HtmlView.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page that stays on the document it was given: following a link or submitting a form inside
// it is refused (the seller's text would otherwise be replaced by a foreign page).
class DocumentOnlyPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl&, NavigationType type, bool isMainFrame) override
    {
        // Frames inside the document may navigate; only the main frame is held to its document.
        if (!isMainFrame)
            return true;
        // Typed loads, reloads and other requests such as setHtml still pass. Link clicks, form
        // submissions, history moves and redirects are refused.
        return type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted
            && type != NavigationTypeBackForward && type != NavigationTypeRedirect;
    }
};

// The HTML serialisation of the document's root element with upper-case tag names.
const QString OuterHtmlScript = uR"JS((function () {
  const voidTags = new Set(['AREA', 'BASE', 'BASEFONT', 'BGSOUND', 'BR', 'COL', 'EMBED', 'FRAME', 'HR', 'IMG',
    'INPUT', 'KEYGEN', 'LINK', 'META', 'PARAM', 'SOURCE', 'TRACK', 'WBR']);
  const rawTags = new Set(['STYLE', 'SCRIPT', 'XMP', 'IFRAME', 'NOEMBED', 'NOFRAMES', 'PLAINTEXT', 'NOSCRIPT']);
  const text = s => s.replace(/&/g, '&amp;').replace(/\u00a0/g, '&nbsp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  const attribute = s => s.replace(/&/g, '&amp;').replace(/\u00a0/g, '&nbsp;').replace(/"/g, '&quot;');
  function serialise(node, rawParent) {
    if (node.nodeType === Node.TEXT_NODE)
      return rawParent ? node.data : text(node.data);
    if (node.nodeType === Node.COMMENT_NODE)
      return '<!--' + node.data + '-->';
    if (node.nodeType !== Node.ELEMENT_NODE)
      return '';
    const tag = node.tagName.toUpperCase();
    let html = '<' + tag;
    for (const a of node.attributes)
      html += ' ' + a.name + '="' + attribute(a.value) + '"';
    html += '>';
    if (voidTags.has(tag))
      return html;
    const children = tag === 'TEMPLATE' ? node.content.childNodes : node.childNodes;
    for (const child of children)
      html += serialise(child, rawTags.has(tag));
    return html + '</' + tag + '>';
  }
  return document.documentElement ? serialise(document.documentElement, false) : null;
})())JS"_s;

// The pause before the document is read again after a read that found none.
constexpr int ReadRetryMs = 20;

int remainingMs(const QDeadlineTimer& deadline)
{
    // The result is clamped at 0, so none of the waits below gets a negative timeout.
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

// Lets the engine's events run for `ms` milliseconds.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // User input is excluded, so clicks and keys are not handled while the caller waits, but the
    // engine's own events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString scriptString(const QString& text)
{
    // Encodes the text as a one-element JSON array and strips the brackets, which leaves a quoted,
    // escaped JavaScript string literal. For example, a"b becomes ["a\"b"] and is trimmed to
    // "a\"b".
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

HtmlView::HtmlView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* HtmlView::engine()
{
    // The view is made once, on first use or first show; later calls return the same view.
    if (m_view)
        return m_view;
    m_view = new QWebEngineView(this);
    auto* page = new DocumentOnlyPage(m_view);
    QWebEngineSettings* settings = page->settings();
    // JavaScript in the page, script-opened windows and plugins are turned off. Local content may
    // reach file URLs but not remote ones.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view->setPage(page);
    layout()->addWidget(m_view);
    // Focus given to this widget passes on to the engine view.
    setFocusProxy(m_view);
    // The engine's signals go through the handlers below, which update the loading flags before
    // re-emitting the signals.
    connect(m_view, &QWebEngineView::loadStarted, this, &HtmlView::onLoadStarted);
    connect(m_view, &QWebEngineView::loadFinished, this, &HtmlView::onLoadFinished);
    // Made while this view is being shown: the children were shown already.
    if (isVisible())
        m_view->show();
    return m_view;
}

void HtmlView::showEvent(QShowEvent* event)
{
    // Creates the engine on first show, so a view that is never shown and never loads never makes
    // one.
    engine();
    QWidget::showEvent(event);
}

HtmlView::~HtmlView() = default;

void HtmlView::askLoad()
{
    // Nothing in this class clears this flag once a load has been asked for.
    m_hasDocument = true;
    // A start is waited for only when the engine is idle. If the engine is already loading, the
    // next finish that leaves the page idle ends the wait.
    m_startPending = !m_engineLoading;
    m_loading = true;
}

void HtmlView::openFile(const QString& path)
{
    askLoad();
    engine()->load(QUrl::fromLocalFile(path));
}

void HtmlView::setHtml(const QString& html, const QUrl& baseUrl)
{
    askLoad();
    engine()->setHtml(html, baseUrl);
}

bool HtmlView::reload()
{
    if (!hasDocument())
        return false;
    askLoad();
    engine()->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    return true;
}

bool HtmlView::hasDocument() const
{
    return m_hasDocument;
}

bool HtmlView::isLoading() const
{
    return m_loading;
}

void HtmlView::onLoadStarted()
{
    m_engineLoading = true;
    // The start that was asked for has arrived, so a later finish may now end m_loading.
    m_startPending = false;
    Q_EMIT loadStarted();
}

void HtmlView::onLoadFinished(bool ok)
{
    // The page itself is asked, because a finish may belong to an earlier load while a newer one
    // is already running.
    m_engineLoading = m_view->page()->isLoading();
    // Example: setHtml on an idle engine sets m_startPending. A stray finish from before then
    // leaves m_loading true. loadStarted clears the pending start, and the next finish with the
    // page idle ends the load.
    if (!m_startPending && !m_engineLoading)
        m_loading = false;
    Q_EMIT loadFinished(ok);
}

bool HtmlView::waitForLoad(int timeoutMs)
{
    if (!isLoading())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A finish that leaves the view still loading keeps the loop running until the next finish or
    // the timer.
    connect(this, &HtmlView::loadFinished, &loop, [this, &loop] {
        if (!isLoading())
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // True only when loading has ended; a timeout while still loading gives false.
    return !isLoading();
}

void HtmlView::runScript(const QString& script, const std::function<void(const QVariant&)>& done)
{
    // ApplicationWorld runs these scripts apart from the page's own script context.
    engine()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
}

void HtmlView::setDesignMode(bool on)
{
    // Design mode makes the whole document editable, which the toolbar's commands need.
    runScript(on ? u"document.designMode = 'on';"_s : u"document.designMode = 'off';"_s);
}

void HtmlView::execCommand(const QString& name, const QString& value, bool showUserInterface)
{
    // Both strings go through scriptString, so quotes and backslashes stay inside the literals.
    // For example, ForeColor with #ff0000 gives document.execCommand("ForeColor", false,
    // "#ff0000");
    runScript(u"document.execCommand("_s + scriptString(name) + (showUserInterface ? u", true, "_s : u", false, "_s)
              + scriptString(value) + u");"_s);
}

void HtmlView::requestOuterHtml(const std::function<void(const QString&)>& done)
{
    // This is the asynchronous form: done runs later with the HTML, or with an empty string when
    // the script gave null.
    runScript(OuterHtmlScript, [done](const QVariant& result) { done(result.toString()); });
}

std::optional<QString> HtmlView::outerHtml(int timeoutMs)
{
    if (!hasDocument())
        return std::nullopt;
    // The engine may replace the document while the read runs (a reload asked for just as an
    // earlier load finished begins and ends during the wait for the answer); the read then gives
    // nothing, and reading again once the new document stands gets it.
    const QDeadlineTimer deadline(timeoutMs);
    // Each round waits for loading to end and then reads. Both steps use only what is left of the
    // one deadline.
    while (true) {
        if (!waitForLoad(remainingMs(deadline)))
            return std::nullopt;
        const std::optional<QVariant> result = evaluate(OuterHtmlScript, remainingMs(deadline));
        // Null means the script found no root element, and an empty or invalid answer means
        // nothing came back. Either case leads to another round.
        if (result && result->isValid() && !result->isNull())
            return result->toString();
        if (deadline.hasExpired())
            return std::nullopt;
        pause(ReadRetryMs);
    }
}

std::optional<QVariant> HtmlView::evaluate(const QString& script, int timeoutMs)
{
    // The answer may come after this view (or the call) is gone: it lands in shared state.
    auto answer = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    // The QPointer becomes null once the loop is destroyed, so a late answer quits nothing.
    QPointer<QEventLoop> waiting(&loop);
    runScript(script, [answer, waiting](const QVariant& result) {
        *answer = result;
        if (waiting)
            waiting->quit();
    });
    // The timer is tied to the loop, so it is dropped with the loop when the answer comes first.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // An answer already delivered during runScript needs no loop; otherwise exec would wait for
    // the full timeout.
    if (!answer->has_value())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // On a timeout this is nullopt, and a late answer then only fills the shared state.
    return *answer;
}
