/*
 * Sorts row IDs by the Hungarian collation keys of their texts without a database sort. Each add
 * call stores the row's UTF-8 text once in m_texts and records an Entry whose position is its add
 * order. sorted then runs makeKeys on one or two threads, and makeKeys rewrites each entry's
 * offset and length to point at its key in that thread's block instead of its text. sorted then
 * loads an eight-byte prefix per entry and sorts the entries in place with std::sort, using
 * position as the last tie breaker.
 */
#include "workspace/HungarianSorter.h"

#include "workspace/HungarianOrder.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <thread>

namespace bq {

void HungarianSorter::append(qint64 row, quint32 offset, quint32 length)
{
    // The position is the count before this entry, so the first entry gets 0; it is what keeps
    // equal keys in add order after an unstable sort.
    const auto position = static_cast<quint32>(count());
    // prefix and block start at 0; sorted and makeKeys fill them in later.
    new (m_entries.extend(sizeof(Entry))) Entry{0, row, offset, length, position, 0};
}

void HungarianSorter::add(qint64 row, QByteArrayView utf8, bool missing)
{
    if (missing) {
        // A NULL text is marked only by kMissing in offset; no bytes are stored for it.
        append(row, kMissing, 0);
        return;
    }
    // Only the entry just before is compared, so "a", "a", "b" stores "a" once, but "a", "b", "a"
    // stores it twice; a NULL before breaks the chain.
    if (count() > 0) {
        const Entry& before = entries()[count() - 1];
        if (before.offset != kMissing && QByteArrayView(m_texts.data() + before.offset, before.length) == utf8) {
            append(row, before.offset, before.length);
            return;
        }
    }
    // The offset is the buffer size before copying; an empty text copies nothing and gets length 0
    // at that offset.
    const auto offset = static_cast<quint32>(m_texts.size());
    if (!utf8.isEmpty())
        std::memcpy(m_texts.extend(size_t(utf8.size())), utf8.data(), size_t(utf8.size()));
    append(row, offset, static_cast<quint32>(utf8.size()));
}

void HungarianSorter::makeKeys(qsizetype from, qsizetype to, const HungarianCollator& collator, quint32 block,
                               HugePageBuffer& keys) const
{
    // sortKey returns the full key length even when the room was too small; a 300-byte key first
    // returns 300, then gets 301 bytes of room, since a key is only written when shorter than the
    // capacity, and the spare byte is given back.
    constexpr qsizetype Room = 256; // most keys fit; a longer one is made again with its size
    Entry* const all = entries();
    // Equal adjacent texts share offset and length (see add), so matching both means the previous
    // key can be reused; length is needed too, because an empty text at offset 10 and a following
    // "abc" also start at 10.
    quint32 textBefore = kMissing;
    quint32 textLengthBefore = 0;
    quint32 keyBefore = 0;
    quint32 lengthBefore = 0;
    for (qsizetype i = from; i < to; ++i) {
        Entry& entry = all[i];
        if (entry.offset == kMissing) {
            // A NULL breaks key reuse for the next entry.
            textBefore = kMissing;
            continue;
        }
        if (entry.offset != textBefore || entry.length != textLengthBefore) {
            textBefore = entry.offset;
            textLengthBefore = entry.length;
            const QString text = QString::fromUtf8(m_texts.data() + entry.offset, entry.length);
            keyBefore = static_cast<quint32>(keys.size());
            qsizetype length = collator.sortKey(text, keys.extend(Room), Room);
            keys.shrink(Room);
            if (length >= Room) {
                (void)collator.sortKey(text, keys.extend(size_t(length + 1)), length + 1);
                keys.shrink(1);
            } else {
                (void)keys.extend(size_t(length));
            }
            lengthBefore = static_cast<quint32>(length);
        }
        entry.offset = keyBefore;
        entry.length = lengthBefore;
        entry.block = block;
    }
}

QList<qint64> HungarianSorter::sorted(bool descending)
{
    const qsizetype total = count();
    HugePageBuffer keyBlocks[2];
    const HungarianCollator first;
    std::optional<HungarianCollator> second;
    // A second collator is made only for long lists; if it cannot get a collator of its own, the
    // keys are made on this thread alone.
    if (total >= TwoThreadsFrom && first.ownCollator())
        second.emplace();
    if (second && second->ownCollator()) {
        const qsizetype half = total / 2;
        // The threads write disjoint entry ranges into separate key blocks with separate
        // collators, and the join comes before any block is read.
        std::thread secondThread([&] { makeKeys(half, total, *second, 1, keyBlocks[1]); });
        makeKeys(0, half, first, 0, keyBlocks[0]);
        secondThread.join();
    } else {
        makeKeys(0, total, first, 0, keyBlocks[0]);
    }
    // The data pointers are taken only after all keys are appended; block 1 stays empty when one
    // thread ran, and then no entry refers to it.
    const char* const blocks[2] = {keyBlocks[0].data(), keyBlocks[1].data()};
    Entry* const all = entries();
    for (qsizetype i = 0; i < total; ++i) {
        Entry& entry = all[i];
        if (entry.offset == kMissing)
            continue;
        unsigned char prefix[8] = {};
        // Big-endian loading makes integer order equal to byte order: key bytes 41 42 give the
        // prefix 0x4142000000000000.
        std::memcpy(prefix, blocks[entry.block] + entry.offset, std::min<quint32>(entry.length, sizeof prefix));
        entry.prefix = qFromBigEndian<quint64>(prefix);
    }

    // NULL first, then the keys as SQLite compares blobs: bytes, then the shorter first (the
    // zero-padded prefixes order alike wherever they differ); equal keys in the order added.
    const auto compare = [&blocks](const Entry& a, const Entry& b) {
        const bool aMissing = a.offset == kMissing;
        const bool bMissing = b.offset == kMissing;
        // Both NULL gives 0, so their add order decides; one NULL sorts it first, and descending
        // flips this so NULLs come last.
        if (aMissing || bMissing)
            return int(bMissing) - int(aMissing);
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        const int bytes
            = std::memcmp(blocks[a.block] + a.offset, blocks[b.block] + b.offset, std::min(a.length, b.length));
        if (bytes != 0)
            return bytes;
        return a.length == b.length ? 0 : a.length < b.length ? -1 : 1;
    };
    const auto before = [&compare, descending](const Entry& a, const Entry& b) {
        const int order = compare(a, b);
        if (order != 0)
            return descending ? order > 0 : order < 0;
        // Ties go by position even when descending, so equal texts keep their add order.
        return a.position < b.position;
    };
    std::sort(all, all + total, before);
    QList<qint64> rows;
    rows.reserve(total);
    for (qsizetype i = 0; i < total; ++i)
        rows.append(all[i].row);
    return rows;
}

} // namespace bq
