#pragma once

#include <QList>
#include <QString>

namespace bq {

class DatabaseConnection;
class UserInteraction;

// What the seller exports: the list of one tab (or its search result), or the sold items.
struct CsvExportChoice {
    enum class List { Editing, Waiting, Uploaded, Sold };
    List list = List::Editing;
    bool searchResult = false;
    // The keys of the rows in the order shown: listing IDs, or the sold items' row ids.
    QList<qint64> keys;
};

// The list of a listing tab (editing, waiting or uploaded).
CsvExportChoice::List CsvExportListOfTab(int tab);

// The final message of an export: the list's prefix (with "keresési eredményének " for a search
// result) and "exportálása megtörtént!", or the sold items' message; the note on column 23 on a
// line of its own when listings with category-specific values were exported.
QString CsvExportMessage(const CsvExportChoice& choice, bool withProperties);

// The CSV export as the seller runs it: "Nincs kijelölt aukció!" for an empty list, the save
// dialog (starting in `folder`), the export of the rows with their pictures, then the final
// message; a failure is shown as an error. True when the file was written.
bool RunCsvExport(const DatabaseConnection& database, const CsvExportChoice& choice, const QString& folder,
                  UserInteraction& ui);

} // namespace bq
