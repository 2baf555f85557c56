#pragma once

class QSqlDatabase;
struct sqlite3;

namespace bq {

// The SQLite handle under an open Qt connection, for registering functions; nullptr when the
// connection is closed or not SQLite.
sqlite3* SqliteHandle(const QSqlDatabase& db);

} // namespace bq
