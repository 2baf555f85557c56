#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

class QSqlDatabase;
struct UCollator;

namespace bq {

// Makes hungarian_key(text) of the connection return a key whose byte order is the Hungarian
// alphabetical order of the texts ("Árvíztűrő" among the A's, "cs" after every other "c…"). The
// key of each row is made once per query, so a list of 100 000 titles sorts by plain byte
// comparisons. Safe to call again.
void InstallHungarianOrder(const QSqlDatabase& db);

// The order clause `order` ("Field", "Field ASC" or "Field DESC") in Hungarian alphabetical
// order when the field is one of the text columns of the lists; other orders stay as they are.
QString HungarianOrderClause(const QString& order);

// An order clause that begins with a Hungarian order term, taken apart: the text column, its
// direction and the rest of the clause, which orders the rows the term ranks equal.
struct HungarianOrderTerm {
    QString column;
    bool descending = false;
    QString rest;
};
// Nothing when `order` does not begin with a term made by HungarianOrderClause.
std::optional<HungarianOrderTerm> ParseHungarianOrder(const QString& order);

// Appends the key hungarian_key() gives for `text` (byte order = Hungarian order).
void AppendHungarianSortKey(QStringView text, QByteArray& out);

// A Hungarian collator of its own, for a thread that makes keys beside the program's thread.
class HungarianCollator final {
public:
    HungarianCollator();
    ~HungarianCollator();
    HungarianCollator(const HungarianCollator&) = delete;
    HungarianCollator& operator=(const HungarianCollator&) = delete;

    // False when no collator of its own could be made: it then uses the program's, which only
    // the program's thread may use.
    bool ownCollator() const;
    // Writes the key AppendHungarianSortKey gives for `text` into `buffer` when it is shorter
    // than `capacity`, and returns its length either way.
    qsizetype sortKey(QStringView text, char* buffer, qsizetype capacity) const;

private:
    UCollator* m_collator;
};

} // namespace bq
