/*
 * Returns one fixed table pairing each window, frame and dialog class with its second name; the
 * third field is true only for the three frames.
 */
#include "workspace/ui/WindowNames.h"

const QList<WindowName>& WindowNames()
{
    // Built once on the first call; every later call returns the same list by reference.
    static const QList<WindowName> names = {
        {"MainWindow", "TForm1"},
        {"ErrorListWindow", "TForm2"},
        {"ProgressWindow", "TForm3"},
        {"UnusedEmptyWindow", "TForm4"},
        {"BulkModificationWindow", "TForm5"},
        {"UploadOffsetDialog", "TForm6"},
        {"TemplateNameDialog", "TForm7"},
        {"TemplateListWindow", "TForm8"},
        {"FeeEstimateWindow", "TForm9"},
        {"DownloadFilterDialog", "TForm10"},
        {"PreviewWindow", "TForm11"},
        {"UnusedProgressBarWindow", "TForm12"},
        {"SettingsWindow", "TForm13"},
        {"AboutBox", "TForm14"},
        {"bq::CropWindow", "TForm15"},
        {"PriceComparisonDownloadDialog", "TForm16"},
        {"ListingEditor", "TCustForm"},
        {"ColumnChooserDialog", "TDualListDlg"},
        {"LoginDialog", "TPasswordDlg"},
        {"UserMessageDialog", "TOKRightDlg"},
        {"WebServiceModule", "TWebModule2"},
        {"SearchFrame", "TFrame1", true},
        {"BulkFieldRowsFrame", "TFrame2", true},
        {"CategoryPropertiesFrame", "TFrame3", true},
    };
    return names;
}
