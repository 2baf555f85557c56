#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace bq {

class HungarianCollator;

// Puts rows in the Hungarian alphabetical order of one text each, as ORDER BY hungarian_key()
// does, without a database sort: the rows are added in the order that ranks the equal texts
// (a missing text first), each key is made once (a text equal to the one before reuses its key),
// and one stable sort in memory orders them. A long list has its keys made on two threads.
class HungarianSorter final {
public:
    // `utf8` is ignored when `missing` (a NULL text).
    void add(qint64 row, QByteArrayView utf8, bool missing);
    // The rows in order; equal texts keep the order they were added in, also when descending.
    QList<qint64> sorted(bool descending);

    // From this many rows the keys are made on two threads.
    static constexpr qsizetype TwoThreadsFrom = 4096;

private:
    // Added with its text (offset and length in m_texts; an entry whose text equals the one
    // before shares its offset), then given its key (offset and length in a key block).
    struct Entry {
        quint64 prefix = 0;        // the key's first eight bytes, big-endian, zero-padded
        const char* key = nullptr; // null for a NULL text
        qint64 row;
        quint32 offset;
        quint32 length;
    };
    static constexpr quint32 kMissing = 0xFFFFFFFFu;

    // Gives entries [from, to) their keys in `keys`, made by `collator` (null: the program's).
    void makeKeys(Entry* entries, qsizetype from, qsizetype to, const HungarianCollator* collator,
                  QByteArray& keys) const;

    // A QList grows by reallocating in place, so a long list does not copy its entries into
    // fresh memory at every doubling.
    QList<Entry> m_entries;
    QByteArray m_texts;
};

} // namespace bq
