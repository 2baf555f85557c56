#include "workspace/HungarianSorter.h"

#include "workspace/HungarianOrder.h"

#include <algorithm>
#include <cstring>

namespace bq {

void HungarianSorter::add(qint64 row, QByteArrayView utf8, bool missing)
{
    if (missing) {
        m_entries.push_back({row, 0, kMissing});
        m_lastMissing = true;
        return;
    }
    if (!m_lastMissing && !m_entries.empty() && m_entries.back().length != kMissing && utf8 == m_lastText) {
        m_entries.push_back({row, m_entries.back().offset, m_entries.back().length});
        return;
    }
    m_lastText = utf8.toByteArray();
    m_lastMissing = false;
    const auto offset = static_cast<quint32>(m_keys.size());
    AppendHungarianSortKey(QString::fromUtf8(utf8), m_keys);
    m_entries.push_back({row, offset, static_cast<quint32>(m_keys.size()) - offset});
}

QList<qint64> HungarianSorter::sorted(bool descending)
{
    const char* keys = m_keys.constData();
    // NULL first, then the keys as SQLite compares blobs: bytes, then the shorter first.
    const auto less = [keys](const Entry& a, const Entry& b) {
        if (a.length == kMissing || b.length == kMissing)
            return a.length == kMissing && b.length != kMissing;
        const int bytes = std::memcmp(keys + a.offset, keys + b.offset, std::min(a.length, b.length));
        return bytes != 0 ? bytes < 0 : a.length < b.length;
    };
    if (descending)
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [&less](const Entry& a, const Entry& b) { return less(b, a); });
    else
        std::stable_sort(m_entries.begin(), m_entries.end(), less);
    QList<qint64> rows;
    rows.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const Entry& entry : m_entries)
        rows.append(entry.row);
    std::vector<Entry>().swap(m_entries);
    m_keys = QByteArray();
    return rows;
}

} // namespace bq
