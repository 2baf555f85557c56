#pragma once

#include <QList>
#include <QString>

namespace bq {

// One entry of the warranty drop-down: its position, caption and stored code.
struct WarrantyEntry {
    int position;
    QString caption;
    int code;
};

// The warranty captions with their stored codes. Code 2 is not used.
class WarrantyList final {
public:
    WarrantyList();

    const QList<WarrantyEntry>& entries() const { return m_entries; }
    // The position of a stored code; a code of no entry shows as "Nincs" (position 0).
    int positionOfCode(int code) const;
    // The stored code of a position; an unknown position stores "Nincs" (code 1).
    int codeAtPosition(int position) const;

private:
    QList<WarrantyEntry> m_entries;
};

} // namespace bq
