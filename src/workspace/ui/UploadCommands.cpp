/*
 * Carries out the main window's fee estimate and upload by building a fresh UploadFlow for each
 * command and acting as its view. As the view it picks the waiting grid's rows, supplies the sort
 * order, finds the fee, stagger and error-list windows among the main window's children and shows
 * progress in the application's display name. The login comes from a MarketplaceMenuHandlers child
 * when one exists; otherwise a NoLoginView refuses every login. The shut-down object is a
 * SystemShutdown unless setShutdown swaps it in before a run.
 */
#include "workspace/ui/UploadCommands.h"

#include "appstate/AppState.h"
#include "core/AppVersion.h"
#include "fees/ui/FeeEstimateWindow.h"
#include "service/ui/MarketplaceMenuHandlers.h"
#include "upload/ComputerShutdown.h"
#include "upload/UploadTexts.h"
#include "upload/ui/ErrorListWindow.h"
#include "upload/ui/UploadOffsetDialog.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/ListingDisplays.h"

#include <QApplication>

namespace {

// The login of a program without its marketplace commands: nobody can log in.
class NoLoginView final : public bq::LoginView {
public:
    // Returning false means the flow never gets a logged-in session from this view.
    bool runLoginDialog(bq::LoginSession&) override { return false; }
    void setUserMessage(const QString&, const QString&) override { }
    void showUserMessage(const QString&) override { }
    void setLoggedIn(bool) override { }
    void endProgram() override { }
};

} // namespace

UploadCommands::UploadCommands(bq::AppState& state, ListingDisplays& displays, QWidget* mainWindow)
    : QObject(mainWindow)
    , m_state(state)
    , m_displays(displays)
    , m_mainWindow(mainWindow)
    , m_shutdown(std::make_unique<bq::SystemShutdown>())
{
}

UploadCommands::~UploadCommands() = default;

void UploadCommands::setShutdown(std::unique_ptr<bq::ComputerShutdown> shutdown)
{
    m_shutdown = std::move(shutdown);
}

void UploadCommands::estimateFees()
{
    // A stack object is enough: the flow is a temporary that ends with the statement below.
    NoLoginView noLogin;
    auto* login = m_mainWindow->findChild<MarketplaceMenuHandlers*>();
    // The cast gives both branches of the conditional the same LoginView type.
    bq::UploadFlow(m_state, *this, login ? static_cast<bq::LoginView&>(*login) : noLogin, *m_shutdown).EstimateFees();
}

void UploadCommands::upload()
{
    NoLoginView noLogin;
    auto* login = m_mainWindow->findChild<MarketplaceMenuHandlers*>();
    bq::UploadFlow(m_state, *this, login ? static_cast<bq::LoginView&>(*login) : noLogin, *m_shutdown).Upload();
}

QList<qint64> UploadCommands::waitingSelection()
{
    DataGrid* grid = m_displays.grid(m_displays.display(), bq::TabWaiting);
    grid->selectCurrentRow();
    QList<qint64> ids = grid->selectedKeys();
    // An empty selection means the whole waiting list, not none.
    if (ids.isEmpty()) {
        grid->selectAll();
        ids = grid->selectedKeys();
    }
    // The run reloads both lists at its end.
    m_displays.markForRefresh(m_displays.display(), bq::TabWaiting);
    m_displays.markForRefresh(m_displays.display(), bq::TabUploaded);
    return ids;
}

QString UploadCommands::orderClause()
{
    // Installed on the listings database each time, before the clause that uses it is built.
    bq::InstallHungarianOrder(m_state.databases.listings().database());
    return bq::HungarianOrderClause(m_displays.sortState().defaultOrder());
}

bool UploadCommands::showFees(const QString& message, bool uploadForm)
{
    auto* window = m_mainWindow->findChild<FeeEstimateWindow*>();
    // Without a fee window the answer is false, the same as a refusal.
    return window && window->showFees(message, uploadForm);
}

bq::StaggerChoice UploadCommands::chooseStagger()
{
    auto* dialog = m_mainWindow->findChild<UploadOffsetDialog*>();
    // Without the dialog the flow gets a default-constructed choice.
    return dialog ? dialog->chooseStagger() : bq::StaggerChoice{};
}

void UploadCommands::listingHandled(int handled, int total)
{
    QApplication::setApplicationDisplayName(bq::UploadTexts::applicationTitle(handled, total));
    // Processing events lets the new title paint and keeps the window responsive between listings
    // of a long run.
    QApplication::processEvents();
}

void UploadCommands::runFinished()
{
    // Puts back the plain title after the per-listing counts.
    QApplication::setApplicationDisplayName(QString(bq::ApplicationTitle));
}

void UploadCommands::showErrorList(const bq::ErrorList&)
{
    // The window shows the program's one error list, which the run has just filled.
    if (auto* window = m_mainWindow->findChild<ErrorListWindow*>())
        window->showList(bq::UploadTexts::errorListCaption());
}

void UploadCommands::reloadLists()
{
    // Called when a run ends; the waiting and uploaded lists were marked for refresh in
    // waitingSelection.
    m_displays.refreshList();
}
