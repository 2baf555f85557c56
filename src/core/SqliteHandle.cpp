/*
 * Gets the raw SQLite connection out of a Qt database connection by reading the driver's handle
 * variant, giving nullptr for a closed connection or any other driver.
 */
#include "core/SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <cstring>

namespace bq {

sqlite3* SqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The type name check guards the cast below: only a variant that holds "sqlite3*" is read as
    // one.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // data() points at the stored pointer, so it is dereferenced once.
    return *static_cast<sqlite3* const*>(handle.data());
}

} // namespace bq
