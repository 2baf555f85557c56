/*
 * Carries out the main window's CSV commands. Export takes the keys of the visible grid, the
 * sold-items view first, and hands them with the matching database to RunCsvExport. Import picks a
 * file, asks to save before emptying, opens a working copy, runs CsvImport with a helper picture
 * file in the data folder and shows the error list when faults were collected; every path out of
 * importCsv emits listingsImported.
 */
#include "exchange/ui/CsvExchangeCommands.h"

#include "appstate/AppState.h"
#include "core/ErrorList.h"
#include "core/UserInteraction.h"
#include "exchange/CsvExchangeTexts.h"
#include "exchange/CsvExportRun.h"
#include "exchange/CsvImport.h"
#include "upload/ui/ErrorListWindow.h"
#include "workspace/ListingLists.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"
#include "workspace/ui/ListingDisplays.h"
#include "workspace/ui/SoldItemsView.h"

using namespace Qt::StringLiterals;

namespace {

} // namespace

CsvExchangeCommands::CsvExchangeCommands(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold,
                                         QWidget* mainWindow)
    : QObject(mainWindow), m_state(state), m_displays(displays), m_sold(sold), m_mainWindow(mainWindow)
{
}

void CsvExchangeCommands::exportCsv()
{
    bq::CsvExportChoice choice;
    // While the sold-items view is shown, it decides the export, whatever tab the listings have
    // open.
    if (m_sold.isShown()) {
        choice.list = bq::CsvExportChoice::List::Sold;
        choice.keys = m_sold.grid->gridModel().keys();
        bq::RunCsvExport(m_state.databases.sold(), choice, m_state.folders.documents(), m_state.ui);
        return;
    }
    choice.list = bq::CsvExportListOfTab(m_displays.currentTab());
    choice.searchResult = m_displays.searchMode();
    choice.keys = m_displays.activeGrid()->gridModel().keys();
    bq::RunCsvExport(m_state.databases.listings(), choice, m_state.folders.documents(), m_state.ui);
}

void CsvExchangeCommands::importCsv()
{
    // The file is chosen before anything is emptied, so a cancelled dialog loses nothing.
    const QString file
        = m_state.ui.pickOpenFile(bq::CsvExchangeTexts::importDialogTitle(), m_state.folders.documents(),
                                  {bq::CsvExchangeTexts::importFilter(), bq::CsvExchangeTexts::anyFileFilter()});
    // A cancelled dialog, or a false answer from OfferSaveBeforeEmptying, ends the import; the
    // signal still goes out so the window refreshes.
    if (file.isEmpty() || !m_state.databases.OfferSaveBeforeEmptying(bq::DatabaseKind::Listings)) {
        Q_EMIT listingsImported();
        return;
    }
    if (!m_state.databases.OpenWorkingCopy(bq::DatabaseKind::Listings)) {
        Q_EMIT listingsImported();
        return;
    }
    bq::ErrorList& errors = bq::CurrentErrorList();
    const bq::Result<bq::CsvImportOutcome> imported
        = bq::CsvImport(m_state.databases.listings(), m_state.refdata, m_state.folders.dataFile(u"seged.jpg"_s), errors,
                        m_state.ui)
              .importFile(file);
    // A failed run and collected record faults are reported separately, so both a message and the
    // error list can appear.
    if (!imported)
        m_state.ui.error(imported.errorText());
    if (!errors.isEmpty()) {
        // When no ErrorListWindow child exists, the faults are collected but not shown.
        if (auto* window = m_mainWindow->findChild<ErrorListWindow*>())
            window->showList(bq::CsvExchangeTexts::importErrorListCaption());
    }
    Q_EMIT listingsImported();
}
