#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace bq {

// One database file opened exclusively and writable: while it is open no other program can
// read or write the file, and a second program that tries gets a clear error.
class DatabaseConnection final {
public:
    explicit DatabaseConnection(QString purpose);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // True when a file exists at `path` and starts like a database file of our engine.
    static bool IsDatabaseFile(const QString& path);

    // Opens `path` exclusively; the error text is the engine's message.
    Status open(const QString& path);
    void close();
    bool isOpen() const;
    const QString& path() const { return m_path; }

    bool hasTable(const QString& table) const;
    QStringList columnNames(const QString& table) const;
    // Number of rows of `table` (0 when it cannot be read).
    qint64 rowCount(const QString& table, const QString& condition = QString()) const;

    // Writes a consistent copy of the open database to `target` (replaced when present).
    Status copyTo(const QString& target) const;

    QSqlDatabase database() const;
    const QString& connectionName() const { return m_connectionName; }

private:
    QString m_connectionName;
    QString m_path;
};

} // namespace bq
