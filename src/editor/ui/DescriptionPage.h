#pragma once

#include <QString>
#include <QWidget>

class HtmlEditToolbar;
class HtmlView;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;

namespace bq {
class AppState;
class ListingDescription;
} // namespace bq

// Page 2 of the listing editor: the description edited visually (`Panel6`, the toolbar over the
// editing view `WebBrowser1`), as source text (`Panel8`, `Memo1`) or seen rendered (`Panel7`,
// `WebBrowser2`), one tab each of `TabControl1`. The text moves between the tabs through the
// row's `ProductDesc` and the work file "seged.htm"; every store writes the row at once.
class DescriptionPage final : public QWidget {
    Q_OBJECT

public:
    enum Mode { EditingView = 0, SourceText = 1, RenderedView = 2 };

    DescriptionPage(bq::AppState& state, QWidget* parent = nullptr);
    ~DescriptionPage() override;

    // The listing whose description the page shows; `fallback` stands in for an empty one.
    void setListing(qint64 listingId, const QString& fallback);
    void setCaptions();

    // Writes the work file from the row, reloads both views and stores the body part back.
    void LoadDescriptionView();
    // Stores the editing view's document as the description.
    void AssignFromWebBrowser();
    void SaveDescription(const QString& text);
    void WebBrowserRefresh();
    // Stores the description from the active tab and reloads the views (Next and Back).
    void LeaveDescriptionPage();
    // The page is entered: the first tab, the focus in the editing view.
    void enterPage();
    void setToolbarEnabled(bool enabled);
    // The row's description as stored now.
    QString storedDescription() const;

    Mode mode() const { return m_mode; }
    HtmlView* editingView() const { return m_editingView; }
    HtmlView* renderedView() const { return m_renderedView; }

private:
    void TabControl1Change(int tab);
    void WebBrowser1DownloadComplete();
    void showPanel(Mode mode);
    bq::ListingDescription description() const;
    void report(const QString& error);

    bq::AppState& m_state;
    QTabBar* m_tabs;
    QStackedWidget* m_panels;
    HtmlView* m_editingView;
    HtmlView* m_renderedView;
    HtmlEditToolbar* m_toolbar;
    QPlainTextEdit* m_source;
    Mode m_mode = EditingView;
    qint64 m_listingId = 0;
    QString m_fallback;
};
