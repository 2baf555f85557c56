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

// The statement of the schema of `kind` that creates the index `name`, as the schema gives it
// ("CREATE INDEX name ON ..."); empty when the schema has no such index.
QString SchemaIndexStatement(DatabaseKind kind, QLatin1StringView name);

// The page size of a new database of `kind`. Listings files have pages of 8 KB: an index entry of
// up to about 2 000 bytes then stays on its page, so the description index holds several
// descriptions a page instead of moving the rest of a longer one onto a page of its own.
int PageSizeOf(DatabaseKind kind);

// Lays the three shipped empty databases into the install folder when they are missing. A shipped
// listings file of an earlier version, whose pages are of another size, is laid again; a file
// whose size cannot be read is left as it is.
Status EnsureShippedDatabases(const AppFolders& folders);

// The table a database file of `kind` must contain.
QString MainTableOf(DatabaseKind kind);

} // namespace bq
