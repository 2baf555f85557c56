#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

namespace bq {

class DatabaseConnection;
class ErrorList;
class ReferenceLists;
class UserInteraction;

struct CsvImportOutcome {
    int stored = 0; // listings stored
};

// Reads a CSV exchange file into a listings database: every record is read and checked; one that
// passes becomes a new listing being edited, with its category-specific values and its pictures
// (from files or web addresses); the faults of the others, and those of pictures that could not be
// loaded, go to the error list under the record's number counted from 1 (0 for the whole file).
// The whole import is one transaction: a failure of the database (or of the
// program) leaves the database as it was.
class CsvImport final {
public:
    // `helperPicture` is the file pictures are fetched and fitted in.
    CsvImport(DatabaseConnection& listings, const ReferenceLists& lists, QString helperPicture, ErrorList& errors,
              UserInteraction& ui);

    // Imports `csvFile` after emptying the error list; an error only when the file cannot be read
    // or the database fails (then nothing is stored).
    Result<CsvImportOutcome> importFile(const QString& csvFile);

private:
    DatabaseConnection& m_listings;
    const ReferenceLists& m_lists;
    QString m_helperPicture;
    ErrorList& m_errors;
    UserInteraction& m_ui;
};

// The fault text of a picture slot (0 for the main picture) that could not be loaded.
QString PictureLoadFault(int slot);

} // namespace bq
