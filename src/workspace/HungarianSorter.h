#pragma once

#include "workspace/HugePageBuffer.h"

#include <QByteArrayView>
#include <QList>

namespace bq {

class HungarianCollator;

// Puts rows in the Hungarian alphabetical order of one text each, as ORDER BY hungarian_key()
// does, without a database sort: the rows are added in the order that ranks the equal texts
// (a missing text first), each key is made once (a text equal to the one before reuses its key),
// and one sort in memory orders them, equal keys in the order they were added. A long list has
// its keys made on two threads. Its arrays live in huge-page buffers (few page faults, given
// back to the system once sorted).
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
    // before shares its offset), then given its key (offset and length in the key block of the
    // thread that made it).
    struct Entry {
        quint64 prefix; // the key's first eight bytes, big-endian, zero-padded
        qint64 row;
        quint32 offset;
        quint32 length;
        quint32 position; // the order it was added in
        quint32 block;    // the key block
    };
    static constexpr quint32 kMissing = 0xFFFFFFFFu;

    Entry* entries() const { return reinterpret_cast<Entry*>(m_entries.data()); }
    qsizetype count() const { return qsizetype(m_entries.size() / sizeof(Entry)); }
    void append(qint64 row, quint32 offset, quint32 length);
    // Gives entries [from, to) their keys in `keys`, made by `collator`.
    void makeKeys(qsizetype from, qsizetype to, const HungarianCollator& collator, quint32 block,
                  HugePageBuffer& keys) const;

    HugePageBuffer m_entries;
    HugePageBuffer m_texts;
};

} // namespace bq
