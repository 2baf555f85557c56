#pragma once

#include "core/EmptyDatabases.h"

#include <QStringList>

namespace bq {

class DatabaseConnection;

// An overview of an open listings or sold-items file: its tables and how many rows it holds.
struct DatabaseSummary {
    // Sorted by name, without the engine's own tables.
    QStringList tables;
    // A sold-items file: the number of sold items.
    qint64 soldItems = 0;
    // A listings file: the number of listings being edited, waiting for upload and uploaded.
    qint64 editing = 0;
    qint64 waiting = 0;
    qint64 uploaded = 0;
};

DatabaseSummary SummarizeDatabase(const DatabaseConnection& connection, DatabaseKind kind);

} // namespace bq
