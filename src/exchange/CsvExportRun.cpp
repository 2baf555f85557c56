/*
 * Turns the seller's choice into an export run. RunCsvExport refuses an empty key list, asks for a
 * save file, then hands the keys to ExportSoldItemsToCsv or ExportListingsToCsv depending on the
 * chosen list. On success it shows the text CsvExportMessage builds from the choice and the
 * outcome's withProperties flag. CsvExportListOfTab maps a tab number to one of the three listing
 * lists.
 */
#include "exchange/CsvExportRun.h"

#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "exchange/CsvExchangeTexts.h"
#include "exchange/CsvExport.h"
#include "workspace/ListingLists.h"

using namespace Qt::StringLiterals;

namespace bq {

CsvExportChoice::List CsvExportListOfTab(int tab)
{
    switch (tab) {
    case TabWaiting:
        return CsvExportChoice::List::Waiting;
    case TabUploaded:
        return CsvExportChoice::List::Uploaded;
    // Any other tab number, including unknown ones, falls back to the editing list.
    default:
        return CsvExportChoice::List::Editing;
    }
}

QString CsvExportMessage(const CsvExportChoice& choice, bool withProperties)
{
    const MessageTable& texts = Messages();
    QString message;
    switch (choice.list) {
    case CsvExportChoice::List::Sold:
        message = texts.soldItemsExportDone;
        break;
    case CsvExportChoice::List::Editing:
        message = texts.csvExportEditingPrefix;
        break;
    case CsvExportChoice::List::Waiting:
        message = texts.csvExportWaitingPrefix;
        break;
    case CsvExportChoice::List::Uploaded:
        message = texts.csvExportUploadedPrefix;
        break;
    }
    // The sold items' message is complete on its own; only the listing prefixes get the optional
    // search-result part and the common ending.
    if (choice.list != CsvExportChoice::List::Sold) {
        if (choice.searchResult)
            message += texts.csvExportSearchResultPart;
        message += texts.csvExportDone;
    }
    // The note follows on a line of its own, joined with CRLF.
    if (withProperties)
        message += u"\r\n"_s + texts.csvExportExtraColumnNote;
    return message;
}

bool RunCsvExport(const DatabaseConnection& database, const CsvExportChoice& choice, const QString& folder,
                  UserInteraction& ui)
{
    // Checked before the dialog, so an empty selection never asks for a file.
    if (choice.keys.isEmpty()) {
        ui.notice(Messages().noListingSelected);
        return false;
    }
    const QString file
        = ui.pickSaveFile(CsvExchangeTexts::exportDialogTitle(), folder, {CsvExchangeTexts::exportFilter()}, u"CSV"_s);
    // An empty file name ends the run quietly: no message, and false.
    if (file.isEmpty())
        return false;
    // For the Sold list the keys are QorSold row ids; for every other list they are listing IDs.
    const Result<CsvExportOutcome> exported = choice.list == CsvExportChoice::List::Sold
        ? ExportSoldItemsToCsv(database, choice.keys, file, ui)
        : ExportListingsToCsv(database, choice.keys, file, ui);
    if (!exported) {
        ui.error(exported.errorText());
        return false;
    }
    ui.showMessage({UserInteraction::Icon::Information,
                    u"Figyelem!"_s,
                    CsvExportMessage(choice, exported->withProperties),
                    {u"Ok"_s}});
    return true;
}

} // namespace bq
