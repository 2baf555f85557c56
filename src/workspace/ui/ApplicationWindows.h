/*
 * Declares the one struct that holds a pointer to each program window, filled in by Create. The
 * struct holds only pointers and uses no members of the window classes, so forward declarations
 * suffice and this header includes no window headers.
 */
#pragma once

#include <memory>

class QObject;
class QWidget;
class ListingEditor;
class ColumnChooserDialog;
class MainWindow;
class DownloadFilterDialog;
class PreviewWindow;
class UnusedProgressBarWindow;
class SettingsWindow;
class PriceComparisonDownloadDialog;
class ErrorListWindow;
class ProgressWindow;
class UnusedEmptyWindow;
class BulkModificationWindow;
class UploadOffsetDialog;
class TemplateNameDialog;
class TemplateListWindow;
class FeeEstimateWindow;
class UserMessageDialog;
class LoginDialog;
class WebServiceModule;

namespace bq {
class AppState;
}

// Every window of the program, created once in the fixed order and kept for the whole run.
struct ApplicationWindows {
    // Made first; every field below points to a window built with this one as its parent. All
    // fields stay null until Create fills them.
    MainWindow* mainWindow = nullptr;
    WebServiceModule* webServiceModule = nullptr;
    LoginDialog* loginDialog = nullptr;
    ListingEditor* listingEditor = nullptr;
    ErrorListWindow* errorListWindow = nullptr;
    ProgressWindow* progressWindow = nullptr;
    UnusedEmptyWindow* unusedEmptyWindow = nullptr;
    ColumnChooserDialog* columnChooserDialog = nullptr;
    BulkModificationWindow* bulkModificationWindow = nullptr;
    UploadOffsetDialog* uploadOffsetDialog = nullptr;
    TemplateNameDialog* templateNameDialog = nullptr;
    TemplateListWindow* templateListWindow = nullptr;
    UserMessageDialog* userMessageDialog = nullptr;
    FeeEstimateWindow* feeEstimateWindow = nullptr;
    DownloadFilterDialog* downloadFilterDialog = nullptr;
    PreviewWindow* previewWindow = nullptr;
    UnusedProgressBarWindow* unusedProgressBarWindow = nullptr;
    SettingsWindow* settingsWindow = nullptr;
    // The about box is held only as a QWidget, so code using this field reaches just the widget
    // interface.
    QWidget* aboutBox = nullptr;
    PriceComparisonDownloadDialog* priceComparisonDownloadDialog = nullptr;

    // Creates the main window first and the other windows as its children, in order.
    static ApplicationWindows Create(bq::AppState& state);
};
