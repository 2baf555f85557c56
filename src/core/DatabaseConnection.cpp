/*
 * Wraps one named Qt SQLite connection per object. open checks the file, registers the connection
 * under a unique name and takes a lasting exclusive lock with a short write transaction. close
 * closes the connection and removes it from Qt's registry again. The queries reach the connection
 * through database(), which looks it up by name without opening it. Copies are written with VACUUM
 * INTO to a ".part" file, which is then renamed onto the target.
 */
#include "core/DatabaseConnection.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString nextConnectionName(const QString& purpose)
{
    // The atomic counter keeps names unique across objects and threads: purpose "x" gives
    // "bq-x-0", then "bq-x-1".
    static QAtomicInt counter;
    return u"bq-"_s + purpose + u'-' + QString::number(counter.fetchAndAddRelaxed(1));
}

bool isPlainName(const QString& name)
{
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != u'_')
            return false;
    }
    return !name.isEmpty();
}

} // namespace

DatabaseConnection::DatabaseConnection(QString purpose) : m_connectionName(nextConnectionName(purpose)) { }

DatabaseConnection::~DatabaseConnection()
{
    // Removes the Qt connection entry, so the name is not left registered after the object is
    // gone.
    close();
}

bool DatabaseConnection::IsDatabaseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Compares the first 16 bytes with the SQLite header, which includes its trailing NUL; a
    // shorter file reads fewer bytes and fails the comparison.
    return file.read(16) == QByteArrayView("SQLite format 3\0", 16);
}

Status DatabaseConnection::open(const QString& path)
{
    // Any earlier connection is removed first, so the same name can be added again.
    close();
    const QFileInfo info(path);
    if (!info.isFile())
        return Error{u"A fájl nem létezik: "_s + path};
    // The folder must be writable too, because SQLite creates its journal file next to the
    // database.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        return Error{u"A fájl nem írható: "_s + path};

    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    db.setDatabaseName(info.absoluteFilePath());
    // A zero busy timeout makes a file locked elsewhere fail at once instead of waiting.
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=0"_s);
    if (!db.open()) {
        const QString text = db.lastError().text();
        // The handle is dropped before removeDatabase, because Qt warns when a connection is
        // removed while still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        return Error{text};
    }
    QSqlQuery query(db);
    // Exclusive locking keeps the write lock taken by the first write transaction until close.
    const bool locked = query.exec(u"PRAGMA locking_mode=EXCLUSIVE"_s) && query.exec(u"BEGIN EXCLUSIVE"_s)
        && query.exec(u"SELECT count(*) FROM sqlite_master"_s) && query.exec(u"COMMIT"_s);
    // BEGIN EXCLUSIVE takes the write lock and the schema read touches the file. In exclusive
    // locking mode the lock then outlives the COMMIT.
    if (!locked) {
        const QString text = query.lastError().text();
        query = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        return Error{text};
    }
    // m_path is set only on success, so path() stays empty after a failed open.
    m_path = info.absoluteFilePath();
    return {};
}

void DatabaseConnection::close()
{
    // Closing an object that is not open, or is already closed, does nothing.
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        // The scope ends the handle's life before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_path.clear();
}

bool DatabaseConnection::isOpen() const
{
    // contains is checked first, because database() for an unregistered name gives an invalid
    // handle.
    return QSqlDatabase::contains(m_connectionName) && database().isOpen();
}

bool DatabaseConnection::hasTable(const QString& table) const
{
    if (!isOpen())
        return false;
    QSqlQuery query(database());
    // The name is bound as a parameter and matched without regard to case.
    query.prepare(u"SELECT 1 FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"_s);
    query.addBindValue(table);
    return query.exec() && query.next();
}

QStringList DatabaseConnection::columnNames(const QString& table) const
{
    QStringList names;
    if (!isPlainName(table) || !hasTable(table))
        return names;
    const QSqlRecord record = database().record(table);
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

qint64 DatabaseConnection::rowCount(const QString& table, const QString& condition) const
{
    if (!isPlainName(table) || !hasTable(table))
        return 0;
    QSqlQuery query(database());
    // Table "QorSold" with condition "deleted <> 1" gives "SELECT count(*) FROM QorSold WHERE
    // deleted <> 1". A failed query also yields 0.
    QString sql = u"SELECT count(*) FROM "_s + table;
    if (!condition.isEmpty())
        sql += u" WHERE "_s + condition;
    if (!query.exec(sql) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

Status DatabaseConnection::copyTo(const QString& target) const
{
    if (!isOpen())
        return Error{u"Az adatbázis nincs megnyitva."_s};
    const QString absoluteTarget = QFileInfo(target).absoluteFilePath();
    const QString partial = absoluteTarget + u".part"_s;
    // VACUUM INTO needs a target that is not already a non-empty file, so a stale ".part" file is
    // removed first. The target itself is replaced only after a complete copy exists.
    QFile::remove(partial);
    QSqlQuery query(database());
    query.prepare(u"VACUUM INTO ?"_s);
    query.addBindValue(QDir::toNativeSeparators(partial));
    if (!query.exec()) {
        QFile::remove(partial);
        return Error{query.lastError().text()};
    }
    std::error_code failure;
    // rename replaces an existing target. The error_code overload reports failure instead of
    // throwing.
    std::filesystem::rename(partial.toStdString(), absoluteTarget.toStdString(), failure);
    if (failure) {
        QFile::remove(partial);
        return Error{u"A másolat nem írható a célfájlba: "_s + absoluteTarget};
    }
    return {};
}

QSqlDatabase DatabaseConnection::database() const
{
    // false looks the connection up without trying to open it.
    return QSqlDatabase::database(m_connectionName, false);
}

} // namespace bq
