#include "workspace/HungarianSorter.h"

#include "workspace/HungarianOrder.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

namespace bq {

void HungarianSorter::add(qint64 row, QByteArrayView utf8, bool missing)
{
    if (missing) {
        m_entries.append({0, nullptr, row, kMissing, 0});
        return;
    }
    if (!m_entries.isEmpty()) {
        const Entry& before = m_entries.constLast();
        if (before.offset != kMissing && QByteArrayView(m_texts.constData() + before.offset, before.length) == utf8) {
            m_entries.append({0, nullptr, row, before.offset, before.length});
            return;
        }
    }
    const auto offset = static_cast<quint32>(m_texts.size());
    m_texts.append(utf8.data(), utf8.size());
    m_entries.append({0, nullptr, row, offset, static_cast<quint32>(utf8.size())});
}

void HungarianSorter::makeKeys(Entry* entries, qsizetype from, qsizetype to, const HungarianCollator* collator,
                               QByteArray& keys) const
{
    // First the keys, each entry keeping its key's offset: the block moves while it grows.
    quint32 textBefore = kMissing;
    quint32 textLengthBefore = 0;
    quint32 keyBefore = 0;
    quint32 lengthBefore = 0;
    for (qsizetype i = from; i < to; ++i) {
        Entry& entry = entries[i];
        if (entry.offset == kMissing) {
            textBefore = kMissing;
            continue;
        }
        if (entry.offset != textBefore || entry.length != textLengthBefore) {
            textBefore = entry.offset;
            textLengthBefore = entry.length;
            keyBefore = static_cast<quint32>(keys.size());
            const QString text = QString::fromUtf8(m_texts.constData() + entry.offset, entry.length);
            if (collator)
                collator->appendSortKey(text, keys);
            else
                AppendHungarianSortKey(text, keys);
            lengthBefore = static_cast<quint32>(keys.size()) - keyBefore;
        }
        entry.offset = keyBefore;
        entry.length = lengthBefore;
    }
    for (qsizetype i = from; i < to; ++i) {
        Entry& entry = entries[i];
        if (entry.offset == kMissing)
            continue;
        entry.key = keys.constData() + entry.offset;
        unsigned char prefix[8] = {};
        std::memcpy(prefix, entry.key, std::min<quint32>(entry.length, sizeof prefix));
        entry.prefix = qFromBigEndian<quint64>(prefix);
    }
}

QList<qint64> HungarianSorter::sorted(bool descending)
{
    const qsizetype count = m_entries.size();
    Entry* const entries = m_entries.data();
    QByteArray firstKeys;
    QByteArray secondKeys;
    std::optional<HungarianCollator> secondCollator;
    if (count >= TwoThreadsFrom)
        secondCollator.emplace();
    if (secondCollator && secondCollator->ready()) {
        const qsizetype half = count / 2;
        std::thread second([&] { makeKeys(entries, half, count, &*secondCollator, secondKeys); });
        makeKeys(entries, 0, half, nullptr, firstKeys);
        second.join();
    } else {
        makeKeys(entries, 0, count, nullptr, firstKeys);
    }
    m_texts = QByteArray();

    // NULL first, then the keys as SQLite compares blobs: bytes, then the shorter first. The
    // zero-padded prefixes order alike wherever they differ.
    const auto less = [](const Entry& a, const Entry& b) {
        if (!a.key || !b.key)
            return !a.key && b.key;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int bytes = std::memcmp(a.key, b.key, std::min(a.length, b.length));
        return bytes != 0 ? bytes < 0 : a.length < b.length;
    };
    if (descending)
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [&less](const Entry& a, const Entry& b) { return less(b, a); });
    else
        std::stable_sort(m_entries.begin(), m_entries.end(), less);
    QList<qint64> rows;
    rows.reserve(count);
    for (const Entry& entry : m_entries)
        rows.append(entry.row);
    m_entries = QList<Entry>();
    return rows;
}

} // namespace bq
