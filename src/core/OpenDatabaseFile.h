#pragma once

#include "core/EmptyDatabases.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace bq {

class DatabaseConnection;
class UserInteraction;

// Why a file could not be opened as a database of the kind asked for.
enum class DatabaseOpenFailure {
    NotADatabase,  // missing, or not a file of our database engine
    CannotOpen,    // the engine refused it: held by another program, not writable, damaged
    WrongKind,     // a database without the main table of the kind
    UpgradeFailed, // the columns of an older version could not be added
};

struct DatabaseOpenError {
    DatabaseOpenFailure failure;
    // The message the desktop program shows for the failure.
    QString text;
    // The engine's own words when it refused the file.
    QString engineText;
};

// What happens to a file of an older version once its kind is checked.
enum class SchemaCheck {
    Upgrade,           // its missing columns are added; a failed upgrade refuses the file
    UpgradeIfPossible, // as Upgrade, but a failed upgrade keeps the file open as it is
    None,              // its columns are left alone
};

struct OpenedDatabase {
    QString path; // absolute
    QStringList addedColumns;
};

using DatabaseOpenResult = Result<OpenedDatabase, DatabaseOpenError>;

// Opens `path` on `connection` exclusively as a database of `kind`: the file must be a database
// file, must open, must hold the main table of `kind`, and is upgraded as `check` says. On a
// failure the connection is left closed.
DatabaseOpenResult OpenDatabaseFile(DatabaseConnection& connection, const QString& path, DatabaseKind kind,
                                    UserInteraction& ui, SchemaCheck check = SchemaCheck::Upgrade);

} // namespace bq
