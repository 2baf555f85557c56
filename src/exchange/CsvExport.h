#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

namespace bq {

class DatabaseConnection;
class UserInteraction;

// What an export wrote.
struct CsvExportOutcome {
    qsizetype rows = 0;
    // At least one exported listing had category-specific property values (column 23).
    bool withProperties = false;
};

// The folder the pictures of the CSV file `csvFile` go to: the file's path without its last
// four characters ("lista.csv" → "lista"). A name without such an extension (a dot and three
// characters) gets the folder "<name>_kepek" beside it, never its parent folder.
QString CsvPictureFolder(const QString& csvFile);

// Writes the listings with `ids`, in that order, to `csvFile` as records of the CSV exchange
// file, and their pictures as "ID_slot.jpg" into the picture folder. Progress and the
// application title follow the rows. A picture folder that cannot be made, a picture that is
// no JPEG or a file that cannot be written stops the export; the CSV file is then left as it was.
Result<CsvExportOutcome> ExportListingsToCsv(const DatabaseConnection& listings, const QList<qint64>& ids,
                                             const QString& csvFile, UserInteraction& ui);

// Writes the sold items with `rowids`, in that order, to `csvFile` as sold-item records.
Result<CsvExportOutcome> ExportSoldItemsToCsv(const DatabaseConnection& sold, const QList<qint64>& rowids,
                                              const QString& csvFile, UserInteraction& ui);

} // namespace bq
