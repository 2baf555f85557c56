/*
 * Holds a fixed table of nine warranty entries and maps between drop-down positions and stored
 * codes by linear search.
 */
#include "core/WarrantyList.h"

using namespace Qt::StringLiterals;

namespace bq {

WarrantyList::WarrantyList()
    : m_entries{
        {0, u"Nincs"_s, 1},   {1, u"1 hét"_s, 3},          {2, u"1 hónap"_s, 4},
        {3, u"3 hónap"_s, 5}, {4, u"6 hónap"_s, 6},        {5, u"1 év"_s, 7},
        {6, u"2 év"_s, 8},    {7, u"Több mint 2 év"_s, 9}, {8, u"Élettartam garancia"_s, 10},
    }
{
}

int WarrantyList::positionOfCode(int code) const
{
    for (const WarrantyEntry& entry : m_entries) {
        if (entry.code == code)
            return entry.position;
    }
    // Any code without an entry, such as 2, falls back to position 0.
    return 0;
}

int WarrantyList::codeAtPosition(int position) const
{
    for (const WarrantyEntry& entry : m_entries) {
        if (entry.position == position)
            return entry.code;
    }
    // Example: position 4 gives code 6, and an unknown position gives code 1.
    return m_entries.first().code;
}

} // namespace bq
