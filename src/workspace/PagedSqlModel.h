#pragma once

#include "core/Result.h"
#include "workspace/SearchCondition.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <chrono>

namespace bq {

class DatabaseConnection;
class UserInteraction;

// What a grid shows: the columns of one table, the rows that meet a condition, in an order.
// Every text in it is made by the program; values from outside travel in the condition's
// bound values.
struct PagedQuery {
    QString table;
    QString key;         // the column that names a row: "ID" for listings, "rowid" elsewhere
    QStringList columns; // the grid's columns in model order (never the picture columns)
    SqlCondition condition;
    QString order; // ORDER BY text; empty for none
};

// The model under a data grid. Loading reads only the keys of the rows in their order; the
// shown columns are read a page of rows at a time when a view asks for them, and only a few
// pages are kept. So a list of 100 000 listings opens, sorts and scrolls without holding the
// table in memory. Cells of the editable fields are written back with a bound UPDATE.
class PagedSqlModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int PageRows = 128;
    static constexpr int CachedPages = 24;

    explicit PagedSqlModel(QObject* parent = nullptr);

    void setConnection(const DatabaseConnection* connection) { m_connection = connection; }
    // Sets the columns without loading rows (an empty grid that already shows its titles).
    void setColumns(const QStringList& columns);
    Status load(const PagedQuery& query);
    // The same for a window: keys that take long to read (a search through a million
    // descriptions) are read with the progress window and "Mégse" (see RunLongDatabaseWork). The
    // model reads nothing meanwhile; rows not read before show empty until the list is there. A
    // cancelled load fails with ListCancelledText() and leaves the model empty.
    Status load(const PagedQuery& query, UserInteraction& ui);
    // Drops every row (the database is about to close, or a query failed).
    void clear();
    bool isLoaded() const { return m_loaded; }
    // Whether the last load was cancelled with "Mégse" (the model shows empty, and the failure
    // needs no message box).
    bool loadCancelled() const { return m_loadCancelled; }
    // Whether a thread is reading the keys of a window's load (the connection is its alone).
    bool isReadingKeys() const { return m_readingKeys; }
    const PagedQuery& query() const { return m_query; }

    qint64 keyAt(int row) const { return m_keys.at(row); }
    const QList<qint64>& keys() const { return m_keys; }
    QString fieldAt(int column) const { return m_query.columns.value(column); }
    // The column of `field` (exact name), or -1.
    int columnOf(const QString& field) const { return static_cast<int>(m_query.columns.indexOf(field)); }
    QVariant value(int row, const QString& field) const;

    void setCaption(int column, const QString& caption);
    // Fields whose cells may be edited in place, and those that take whole numbers only.
    void setEditableFields(const QStringList& fields) { m_editable = QSet<QString>(fields.begin(), fields.end()); }
    void setIntegerFields(const QStringList& fields) { m_integer = QSet<QString>(fields.begin(), fields.end()); }
    void setEditingEnabled(bool enabled) { m_editingEnabled = enabled; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // An edit was refused or could not be stored; the text says why.
    void editFailed(const QString& text);

private:
    using Row = QList<QVariant>;
    Status loadWith(const PagedQuery& query, UserInteraction* ui);
    Result<QList<qint64>> readKeysOf(const PagedQuery& query, UserInteraction* ui);
    const Row* rowAt(int row) const;
    void fetchPage(int page) const;

    const DatabaseConnection* m_connection = nullptr;
    PagedQuery m_query;
    QList<qint64> m_keys;
    QList<QString> m_captions;
    QSet<QString> m_editable;
    QSet<QString> m_integer;
    bool m_editingEnabled = false;
    bool m_loaded = false;
    bool m_readingKeys = false;
    bool m_loadCancelled = false;
    mutable QHash<int, QList<Row>> m_pages;
    mutable QList<int> m_pageUse; // least recently used first
};

// How long a window's list may take before the progress window shows; tests set 0 to show it at
// once (a negative value: the default).
void SetListProgressAfter(std::chrono::milliseconds quietFor);

} // namespace bq
