#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

namespace bq {

// Puts rows in the Hungarian alphabetical order of one text each, as ORDER BY hungarian_key()
// does, without a database sort: the rows are added in the order that ranks the equal texts
// (a missing text first), each key is made once (a text equal to the one before reuses its key),
// and one stable sort in memory orders them. The keys stand in one block of bytes.
class HungarianSorter final {
public:
    // `utf8` is ignored when `missing` (a NULL text).
    void add(qint64 row, QByteArrayView utf8, bool missing);
    // The rows in order; equal texts keep the order they were added in, also when descending.
    QList<qint64> sorted(bool descending);

private:
    struct Entry {
        qint64 row;
        quint32 offset;
        quint32 length; // kMissing for a NULL text
    };
    static constexpr quint32 kMissing = 0xFFFFFFFFu;

    std::vector<Entry> m_entries;
    QByteArray m_keys;
    QByteArray m_lastText;
    bool m_lastMissing = true;
};

} // namespace bq
