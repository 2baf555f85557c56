/*
 * Builds a tab bar over a stack of three panels whose indices match Mode, and keeps the listing's
 * description in step as the user switches tabs. Each switch first stores the text of the tab
 * being left: either the editing view's HTML or the source text. It then rewrites the work file
 * from the row, reloads both views and only then shows the new panel. m_mode holds the tab being
 * left until showPanel updates it. Every access goes through a ListingDescription built afresh
 * over the listings database and the work file.
 */
#include "editor/ui/DescriptionPage.h"

#include "appstate/AppState.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "core/ui/HtmlEditToolbar.h"
#include "core/ui/HtmlView.h"
#include "editor/description/ListingDescription.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Callers add widgets to layout(), and one of them casts it to QVBoxLayout; that holds because
// this helper always installs one.
QWidget* panel(const QString& name, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return widget;
}

} // namespace

DescriptionPage::DescriptionPage(bq::AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_tabs(new QTabBar(this))
    , m_panels(new QStackedWidget(this))
    , m_editingView(new HtmlView)
    , m_renderedView(new HtmlView)
    , m_toolbar(new HtmlEditToolbar(*m_editingView))
    , m_source(new QPlainTextEdit)
{
    m_tabs->setObjectName(u"TabControl1"_s);
    // The texts come from setCaptions. The tab indices, the Mode values and the order in which the
    // panels are added below must all agree.
    for (int tab = 0; tab < 3; ++tab)
        m_tabs->addTab(QString());
    m_editingView->setObjectName(u"WebBrowser1"_s);
    m_renderedView->setObjectName(u"WebBrowser2"_s);
    m_source->setObjectName(u"Memo1"_s);

    QWidget* editing = panel(u"Panel6"_s, m_panels);
    m_toolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    editing->layout()->addWidget(m_toolbar);
    editing->layout()->addWidget(m_editingView);
    static_cast<QVBoxLayout*>(editing->layout())->setStretchFactor(m_editingView, 1);
    QWidget* source = panel(u"Panel8"_s, m_panels);
    source->layout()->addWidget(m_source);
    QWidget* rendered = panel(u"Panel7"_s, m_panels);
    rendered->layout()->addWidget(m_renderedView);
    m_panels->addWidget(editing);
    m_panels->addWidget(source);
    m_panels->addWidget(rendered);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_panels);
    setCaptions();
    // The toolbar stays off until the editing view finishes loading.
    setToolbarEnabled(false);

    connect(m_tabs, &QTabBar::currentChanged, this, &DescriptionPage::TabControl1Change);
    connect(m_editingView, &HtmlView::loadFinished, this, &DescriptionPage::WebBrowser1DownloadComplete);
}

DescriptionPage::~DescriptionPage() = default;

void DescriptionPage::setCaptions()
{
    const bq::MessageTable& texts = bq::Messages();
    m_tabs->setTabText(EditingView, texts.editorEditTab);
    m_tabs->setTabText(SourceText, texts.editorHtmlEditTab);
    m_tabs->setTabText(RenderedView, texts.editorHtmlViewTab);
}

void DescriptionPage::setListing(qint64 listingId, const QString& fallback)
{
    m_listingId = listingId;
    m_fallback = fallback;
}

bq::ListingDescription DescriptionPage::description() const
{
    return bq::ListingDescription(m_state.databases.listings().database(), m_state.folders.dataFile(u"seged.htm"_s));
}

void DescriptionPage::report(const QString& error)
{
    m_state.ui.error(error);
}

QString DescriptionPage::storedDescription() const
{
    const bq::Result<QString> stored = description().stored(m_listingId);
    // A read error gives an empty string, which shows as empty source text.
    return stored ? *stored : QString();
}

void DescriptionPage::LoadDescriptionView()
{
    // A work file that cannot be written leaves the views as they were.
    if (const bq::Status written = description().writeWorkFile(m_listingId, m_fallback); !written) {
        report(written.errorText());
        return;
    }
    WebBrowserRefresh();
}

void DescriptionPage::WebBrowserRefresh()
{
    const QString workFile = description().workFile();
    for (HtmlView* view : {m_editingView, m_renderedView}) {
        // A view whose reload returns false opens the work file instead.
        if (!view->reload())
            view->openFile(workFile);
    }
}

void DescriptionPage::AssignFromWebBrowser()
{
    // Nothing is stored when no document is loaded or no HTML can be taken from it.
    if (!m_editingView->hasDocument())
        return;
    const std::optional<QString> document = m_editingView->outerHtml();
    if (document)
        SaveDescription(*document);
}

void DescriptionPage::SaveDescription(const QString& text)
{
    if (const bq::Status stored = description().store(m_listingId, text); !stored)
        report(stored.errorText());
}

void DescriptionPage::WebBrowser1DownloadComplete()
{
    // Each finished load makes the editing view editable again and turns the toolbar back on; tab
    // switches turn it off beforehand.
    m_editingView->setDesignMode(true);
    setToolbarEnabled(true);
}

void DescriptionPage::setToolbarEnabled(bool enabled)
{
    m_toolbar->setEnabled(enabled);
}

void DescriptionPage::TabControl1Change(int tab)
{
    switch (tab) {
    case EditingView:
        // Leaving the rendered tab first reloads the editing view, so the HTML stored from it is
        // what the work file held.
        if (m_mode == SourceText) {
            SaveDescription(m_source->toPlainText());
        } else {
            WebBrowserRefresh();
            AssignFromWebBrowser();
        }
        LoadDescriptionView();
        setToolbarEnabled(false);
        showPanel(EditingView);
        break;
    case RenderedView:
        if (m_mode == EditingView)
            AssignFromWebBrowser();
        else if (m_mode == SourceText)
            SaveDescription(m_source->toPlainText());
        LoadDescriptionView();
        showPanel(RenderedView);
        break;
    case SourceText:
        // Coming from the rendered tab, the editing view is first reloaded. Its HTML is then
        // stored, and the memo is filled from the row as it stands after that store.
        if (m_mode != EditingView)
            WebBrowserRefresh();
        AssignFromWebBrowser();
        m_source->setPlainText(storedDescription());
        LoadDescriptionView();
        showPanel(SourceText);
        break;
    default:
        break;
    }
}

void DescriptionPage::showPanel(Mode mode)
{
    m_panels->setCurrentIndex(mode);
    m_mode = mode;
}

void DescriptionPage::LeaveDescriptionPage()
{
    if (m_mode == EditingView)
        AssignFromWebBrowser();
    else if (m_mode == SourceText)
        SaveDescription(m_source->toPlainText());
    LoadDescriptionView();
}

void DescriptionPage::enterPage()
{
    {
        // Signals are blocked so that selecting the first tab does not run TabControl1Change,
        // which would store and reload the description.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(EditingView);
    }
    showPanel(EditingView);
    m_editingView->setFocus();
}
