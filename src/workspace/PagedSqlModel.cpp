/*
 * Presents the rows of a SQL query as a Qt table model while holding only the keys of all rows in
 * memory. load() reads every key in the query's order, either directly or through
 * RunLongDatabaseWork with a progress window and cancelling. rowAt() fetches the column values a
 * page of rows at a time by key and keeps a bounded number of recently used pages. setData()
 * writes one cell back by key and patches the cached page. While keys are being read
 * (m_readingKeys), pages are not fetched and a new load is refused.
 */
#include "workspace/PagedSqlModel.h"

#include "core/BoundIdList.h"
#include "core/DatabaseConnection.h"
#include "core/LongDatabaseWork.h"
#include "core/SqliteHandle.h"
#include "core/SqliteStatement.h"
#include "workspace/HungarianOrder.h"
#include "workspace/HungarianSorter.h"
#include "workspace/StatusTexts.h"
#include "workspace/UnicodeLower.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace bq {

PagedSqlModel::PagedSqlModel(QObject* parent) : QAbstractTableModel(parent) { }

void PagedSqlModel::setColumns(const QStringList& columns)
{
    // Resets the query too, so the model shows no rows until the next load(); captions start as
    // the column names.
    beginResetModel();
    m_query = PagedQuery{};
    m_query.columns = columns;
    m_captions = columns;
    m_keys.clear();
    m_pages.clear();
    m_pageUse.clear();
    m_loaded = false;
    endResetModel();
}

namespace {

// A list that takes longer shows the progress window: long enough that the sorts and searches of
// a hundred thousand listings never flash it.
constexpr std::chrono::milliseconds ListProgressAfter{500};
// -1 means no value was set, and readKeysOf() then uses ListProgressAfter.
std::atomic<qint64> g_progressAfterMs{-1};

// For example, table "listings", condition "state = ?" and order "title" give "SELECT <columns>
// FROM listings WHERE state = ? ORDER BY title".
QString selectText(const PagedQuery& query, const QString& columns, const QString& order)
{
    QString sql = u"SELECT "_s + columns + u" FROM "_s + query.table;
    if (!query.condition.sql.isEmpty())
        sql += u" WHERE "_s + query.condition.sql;
    if (!order.isEmpty())
        sql += u" ORDER BY "_s + order;
    return sql;
}

// The keys of the rows in Hungarian order of a text column: the database hands the rows over in
// the order that ranks equal texts, the sorter orders them by text.
Result<QList<qint64>> readKeysInHungarianOrder(sqlite3* db, const PagedQuery& query, const HungarianOrderTerm& term)
{
    SqliteStatement rows(db, selectText(query, query.key + u", "_s + term.column, term.rest), query.condition.values);
    HungarianSorter sorter;
    while (rows.next()) {
        // A NULL text is passed as missing, so the sorter can tell it from an empty text.
        const bool missing = rows.isNull(1);
        sorter.add(rows.integer(0), rows.text(1), missing);
    }
    if (const Status read = rows.status(); !read)
        return read.error();
    return sorter.sorted(term.descending);
}

Result<QList<qint64>> readKeys(sqlite3* db, const PagedQuery& query)
{
    // Taken only when the order parses as a Hungarian term followed by further terms; otherwise
    // the order text goes to SQLite as it stands.
    if (const std::optional<HungarianOrderTerm> term = ParseHungarianOrder(query.order); term && !term->rest.isEmpty())
        return readKeysInHungarianOrder(db, query, *term);
    SqliteStatement rows(db, selectText(query, query.key, query.order), query.condition.values);
    QList<qint64> keys;
    while (rows.next())
        keys.append(rows.integer(0));
    if (const Status read = rows.status(); !read)
        return read.error();
    return keys;
}

// Ordering a list of a million rows goes through buffers of tens of megabytes. Once they are
// freed the C library keeps their pages for later allocations, so the program would keep the
// peak of its largest sort for good; they go back to the system instead (for small lists the
// walk over the heap is not worth it).
void releaseFreedMemory(qsizetype rows)
{
    // A list of 49 999 rows returns here; 50 000 and more trim. The trim happens only with the GNU
    // C library.
    if (rows < 50000)
        return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void SetListProgressAfter(std::chrono::milliseconds quietFor)
{
    g_progressAfterMs = quietFor.count();
}

Status PagedSqlModel::load(const PagedQuery& query)
{
    return loadWith(query, nullptr);
}

Status PagedSqlModel::load(const PagedQuery& query, UserInteraction& ui)
{
    return loadWith(query, &ui);
}

Result<QList<qint64>> PagedSqlModel::readKeysOf(const PagedQuery& query, UserInteraction* ui)
{
    if (!m_connection || !m_connection->isOpen())
        return Error{u"Az adatbázis nincs megnyitva."_s};
    const QSqlDatabase db = m_connection->database();
    // Installed before every read, so the condition and the order can call these functions on this
    // connection.
    InstallUnicodeLower(db);
    InstallHungarianOrder(db);
    sqlite3* handle = SqliteHandle(db);
    // Without a UserInteraction the keys are read directly, with no progress window and no
    // cancelling.
    if (!ui)
        return readKeys(handle, query);
    const qint64 afterMs = g_progressAfterMs;
    // A negative setting falls back to the 500 ms default; zero or more is used as given.
    const std::chrono::milliseconds quietFor = afterMs >= 0 ? std::chrono::milliseconds(afterMs) : ListProgressAfter;
    Result<QList<qint64>> keys = QList<qint64>();
    // Set for the whole work, so rowAt() does not use the connection and loadWith() refuses a
    // second load meanwhile.
    m_readingKeys = true;
    const Status read = RunLongDatabaseWork(
        handle, *ui, {ListInProgressText(), ListCancelledText()}, quietFor,
        [&] {
            keys = readKeys(handle, query);
            // The lambda keeps the keys itself and reports only the status, so both a read error
            // and a cancel come back as read's error.
            return keys ? Status() : Status(keys.error());
        },
        &m_loadCancelled);
    m_readingKeys = false;
    if (!read)
        return read.error();
    return keys;
}

Status PagedSqlModel::loadWith(const PagedQuery& query, UserInteraction* ui)
{
    // Refused before anything is reset, so the rows shown stay as they are.
    if (m_readingKeys)
        return Error{ListInProgressText()};
    m_loadCancelled = false;
    QList<qint64> keys;
    Status status;
    if (Result<QList<qint64>> read = readKeysOf(query, ui))
        keys = std::move(read).value();
    else
        status = read.error();

    // Taken before the swap, because the old list is freed too. Replacing 80 000 keys with 10
    // still trims.
    const qsizetype largestList = qMax(keys.size(), m_keys.size());
    const QStringList oldCaptions = m_captions;
    beginResetModel();
    const bool sameColumns = m_query.columns == query.columns;
    m_query = query;
    // Captions renamed with setCaption() survive a reload only when the column list is unchanged.
    m_captions = sameColumns && oldCaptions.size() == query.columns.size() ? oldCaptions : query.columns;
    // On failure the model is left empty and unloaded, and the error is still returned after the
    // reset.
    m_keys = status.ok() ? std::move(keys) : QList<qint64>();
    m_pages.clear();
    m_pageUse.clear();
    m_loaded = status.ok();
    endResetModel();
    releaseFreedMemory(largestList);
    return status;
}

void PagedSqlModel::clear()
{
    beginResetModel();
    m_keys.clear();
    m_pages.clear();
    m_pageUse.clear();
    m_loaded = false;
    endResetModel();
}

void PagedSqlModel::setCaption(int column, const QString& caption)
{
    if (column < 0 || column >= m_captions.size() || m_captions.at(column) == caption)
        return;
    m_captions[column] = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

int PagedSqlModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

int PagedSqlModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_query.columns.size());
}

void PagedSqlModel::fetchPage(int page) const
{
    const qsizetype first = qsizetype(page) * PageRows;
    // Page p covers rows p × PageRows onward; the last page holds only the keys that remain.
    const qsizetype count = qMin<qsizetype>(PageRows, m_keys.size() - first);
    QList<Row> rows(count);
    // If the connection is closed or the query fails, the page is still cached with empty rows,
    // which read as missing until it is evicted or the model resets.
    if (m_connection && m_connection->isOpen()) {
        const QList<qint64> pageKeys = m_keys.mid(first, count);
        // Maps each key to its slot, because the IN query returns rows in any order. A key whose
        // row is gone leaves its slot empty.
        QHash<qint64, qsizetype> position;
        position.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            position.insert(pageKeys.at(i), i);

        QSqlQuery query(m_connection->database());
        query.setForwardOnly(true);
        query.prepare(u"SELECT "_s + m_query.key + u", "_s + m_query.columns.join(u", "_s) + u" FROM "_s + m_query.table
                      + u" WHERE "_s + m_query.key + u" IN ("_s + BoundIdsSelect + u')');
        query.addBindValue(BoundIdList(pageKeys));
        if (query.exec()) {
            const int columns = static_cast<int>(m_query.columns.size());
            while (query.next()) {
                const auto at = position.constFind(query.value(0).toLongLong());
                if (at == position.cend())
                    continue;
                Row& row = rows[*at];
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(query.value(c + 1));
            }
        }
    }
    // m_pageUse runs from least to most recently used, so the front is dropped once more than
    // CachedPages are held.
    m_pages.insert(page, std::move(rows));
    m_pageUse.append(page);
    while (m_pageUse.size() > CachedPages)
        m_pages.remove(m_pageUse.takeFirst());
}

const PagedSqlModel::Row* PagedSqlModel::rowAt(int row) const
{
    if (row < 0 || row >= m_keys.size())
        return nullptr;
    const int page = row / PageRows;
    if (!m_pages.contains(page)) {
        // While a thread reads the keys the connection is its alone.
        if (m_readingKeys)
            return nullptr;
        fetchPage(page);
    } else if (m_pageUse.constLast() != page) {
        m_pageUse.removeOne(page);
        m_pageUse.append(page);
    }
    const Row& values = m_pages[page].at(row % PageRows);
    // An empty row means its key no longer matched a row when the page was read.
    return values.isEmpty() ? nullptr : &values;
}

QVariant PagedSqlModel::value(int row, const QString& field) const
{
    const int column = columnOf(field);
    // An unknown field gives -1 and returns an empty value without fetching a page.
    const Row* values = column < 0 ? nullptr : rowAt(row);
    return values ? values->value(column) : QVariant();
}

QVariant PagedSqlModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Row* values = rowAt(index.row());
    if (!values)
        return {};
    return values->value(index.column());
}

QVariant PagedSqlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(section);
    // Row headers count from 1.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

Qt::ItemFlags PagedSqlModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && m_editingEnabled && m_editable.contains(fieldAt(index.column())))
        result |= Qt::ItemIsEditable;
    return result;
}

bool PagedSqlModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString field = fieldAt(index.column());
    QVariant stored = value;
    // Integer fields are trimmed and parsed: " 42 " stores 42, while "4.2" emits editFailed and
    // writes nothing.
    if (m_integer.contains(field)) {
        bool ok = false;
        const qint32 number = value.toString().trimmed().toInt(&ok);
        if (!ok) {
            Q_EMIT editFailed(u"Ide csak egész szám írható: "_s + value.toString());
            return false;
        }
        stored = number;
    }
    if (!m_connection || !m_connection->isOpen())
        return false;
    QSqlQuery update(m_connection->database());
    // The row is addressed by its key, not by its position in the view.
    update.prepare(u"UPDATE "_s + m_query.table + u" SET "_s + field + u" = ? WHERE "_s + m_query.key + u" = ?"_s);
    update.addBindValue(stored);
    update.addBindValue(m_keys.at(index.row()));
    if (!update.exec()) {
        Q_EMIT editFailed(update.lastError().text());
        return false;
    }
    const int page = index.row() / PageRows;
    // Patches the cached value so the view shows what was stored, for example the parsed integer.
    // An evicted page is read again from the database later.
    if (m_pages.contains(page)) {
        Row& row = m_pages[page][index.row() % PageRows];
        if (index.column() < row.size())
            row[index.column()] = stored;
    }
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace bq
