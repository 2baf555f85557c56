#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QWebEngineView;

// An embedded HTML view over Qt WebEngine. Page scripts never run in it: the HTML it shows
// may come from the marketplace or from a file. The view's own work (design mode, editing
// commands, reading the document) runs in the application's script world, which works with
// page scripts off. Links followed inside the page are refused, so the view keeps showing the
// document it was given. The engine starts with the view's first use or first showing, not with
// the window that holds the view.
class HtmlView final : public QWidget {
    Q_OBJECT

public:
    // The longest wait of the waiting calls, in milliseconds.
    static constexpr int DefaultWaitMs = 15000;

    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    // Opens a local file.
    void openFile(const QString& path);
    // Shows `html`; relative references resolve against `baseUrl`.
    void setHtml(const QString& html, const QUrl& baseUrl = {});
    // Loads the current document again from its source; false when the view shows none.
    bool reload();
    // Whether the view shows (or is loading) a document.
    bool hasDocument() const;
    // Whether a load asked for is still under way.
    bool isLoading() const;
    // Waits until the loads asked for have finished, at most `timeoutMs`; false on time-out.
    bool waitForLoad(int timeoutMs = DefaultWaitMs);

    // Switches the document's design mode (the seller edits it in place).
    void setDesignMode(bool on);
    // Runs the document's editing command `name` (as `document.execCommand`) on the current
    // selection; an empty `value` sends an empty text.
    void execCommand(const QString& name, const QString& value = {}, bool showUserInterface = false);

    // The outer HTML of the document's root element, serialised with upper-case tag names
    // ("<HTML><HEAD>…</HEAD><BODY>…<BR>…</BODY></HTML>"); `done` receives it.
    void requestOuterHtml(const std::function<void(const QString&)>& done);
    // The same, after any pending load; nothing when the view shows no document or on time-out.
    std::optional<QString> outerHtml(int timeoutMs = DefaultWaitMs);

    // Runs `script` in the application's script world and waits for its result.
    std::optional<QVariant> evaluate(const QString& script, int timeoutMs = DefaultWaitMs);

    // The engine's view, for focus and key input.
    QWebEngineView* engineView() { return engine(); }

Q_SIGNALS:
    void loadStarted();
    // A load finished (`ok` false when it failed or was cut off).
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The engine's view, made on the first call.
    QWebEngineView* engine();
    void runScript(const QString& script, const std::function<void(const QVariant&)>& done = {});
    void askLoad();
    void onLoadStarted();
    void onLoadFinished(bool ok);

    QWebEngineView* m_view = nullptr;
    bool m_hasDocument = false;
    // The engine reports its loading state, not each request: a request made while it is idle
    // waits for the engine to start, one made while it loads ends with that loading.
    bool m_engineLoading = false;
    bool m_startPending = false;
    bool m_loading = false;
};
