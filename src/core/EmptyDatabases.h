#pragma once

#include "core/Result.h"

#include <QString>

namespace bq {

class AppFolders;

// The empty databases shipped in the install folder, made from the schema files built into the
// program. The program copies them; it never creates tables in a working copy itself.
enum class DatabaseKind { Listings, Sold, Templates };

// Creates an empty database of `kind` at `path` (written beside it first, then moved into place).
Status CreateEmptyDatabase(const QString& path, DatabaseKind kind);

// Lays the three shipped empty databases into the install folder when they are missing.
Status EnsureShippedDatabases(const AppFolders& folders);

// The table a database file of `kind` must contain.
QString MainTableOf(DatabaseKind kind);

} // namespace bq
