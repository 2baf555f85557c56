/*
 * Builds every window of the program in one pass and returns them as plain pointers in an
 * ApplicationWindows value. The main window is made first from the application state, and each
 * later window is constructed with it as its parent, so it must exist before any other line runs.
 * Only the main window, the listing editor and the error list window take anything from AppState;
 * the rest are built from the parent alone.
 */
#include "workspace/ui/ApplicationWindows.h"

#include "appstate/AppState.h"

#include "bulk/ui/BulkModificationWindow.h"
#include "core/ErrorList.h"
#include "core/ui/AboutBox.h"
#include "core/ui/ProgressWindow.h"
#include "core/ui/UnusedEmptyWindow.h"
#include "core/ui/UnusedProgressBarWindow.h"
#include "core/ui/UserMessageDialog.h"
#include "core/ui/WebServiceModule.h"
#include "download/ui/DownloadFilterDialog.h"
#include "download/ui/PriceComparisonDownloadDialog.h"
#include "editor/ui/ListingEditor.h"
#include "editor/ui/TemplateListWindow.h"
#include "editor/ui/TemplateNameDialog.h"
#include "fees/ui/FeeEstimateWindow.h"
#include "preview/ui/PreviewWindow.h"
#include "refdata/ui/SettingsWindow.h"
#include "service/ui/LoginDialog.h"
#include "upload/ui/ErrorListWindow.h"
#include "upload/ui/UploadOffsetDialog.h"
#include "workspace/ui/ColumnChooserDialog.h"
#include "workspace/ui/MainWindow.h"

ApplicationWindows ApplicationWindows::Create(bq::AppState& state)
{
    ApplicationWindows w;
    w.mainWindow = new MainWindow(state);
    w.webServiceModule = new WebServiceModule(w.mainWindow);
    w.loginDialog = new LoginDialog(w.mainWindow);
    w.listingEditor = new ListingEditor(state, w.mainWindow);
    // Besides its parent, the error list window gets the current error list and the state's ui
    // object.
    w.errorListWindow = new ErrorListWindow(bq::CurrentErrorList(), state.ui, w.mainWindow);
    w.progressWindow = new ProgressWindow(w.mainWindow);
    w.unusedEmptyWindow = new UnusedEmptyWindow(w.mainWindow);
    w.columnChooserDialog = new ColumnChooserDialog(w.mainWindow);
    w.bulkModificationWindow = new BulkModificationWindow(w.mainWindow);
    w.uploadOffsetDialog = new UploadOffsetDialog(w.mainWindow);
    w.templateNameDialog = new TemplateNameDialog(w.mainWindow);
    w.templateListWindow = new TemplateListWindow(w.mainWindow);
    w.userMessageDialog = new UserMessageDialog(w.mainWindow);
    w.feeEstimateWindow = new FeeEstimateWindow(w.mainWindow);
    w.downloadFilterDialog = new DownloadFilterDialog(w.mainWindow);
    w.previewWindow = new PreviewWindow(w.mainWindow);
    w.unusedProgressBarWindow = new UnusedProgressBarWindow(w.mainWindow);
    w.settingsWindow = new SettingsWindow(w.mainWindow);
    w.aboutBox = new AboutBox(w.mainWindow);
    w.priceComparisonDownloadDialog = new PriceComparisonDownloadDialog(w.mainWindow);
    // The struct is returned by value, and the copied pointers refer to the same windows.
    return w;
}
