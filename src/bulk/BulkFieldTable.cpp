/*
 * Holds the fixed list of fields the bulk modification can change, in drop-down order, and finds
 * an entry by its column text. Each entry's kind decides how its row is edited and checked. For
 * the warranty entry, each caption pairs with the code at the same position in the codes list.
 */
#include "bulk/BulkFieldTable.h"

using namespace Qt::StringLiterals;

namespace bq {

BulkFieldTable::BulkFieldTable()
{
    // These lists are shared by the kind-1 number fields and the kind-6 text fields.
    const QStringList arithmetic = {u"Érték"_s, u"Csökkent"_s, u"Növel"_s, u"Szorzás"_s};
    const QStringList textChange = {u"Cserél"_s, u"Elejére"_s, u"Mögé"_s};
    m_entries = {
        {u"Darabszám"_s, u"ProductQt"_s, 1, arithmetic, {}},
        {u"Kikiáltási ár"_s, u"ProductUpsetPrice"_s, 1, arithmetic, {}},
        {u"Minimál ár"_s, u"ProductMinPrice"_s, 1, arithmetic, {}},
        {u"Fix ár"_s, u"ProductFixPrice"_s, 1, arithmetic, {}},
        {u"Licitlépcső"_s, u"ProductBidInc"_s, 1, arithmetic, {}},
        {u"Aukció időtartama"_s, u"Duration"_s, 2, {u"1"_s, u"21"_s}, {}},
        {u"Hosszabítások száma"_s, u"ProductRebidTime"_s, 2, {u"0"_s, u"999"_s}, {}},
        {u"Aukció kezdete"_s, u"ProductBidStartDate"_s, 3, {u"Megadott időben indul"_s, u"Feltöltéskor indul"_s}, {}},
        {u"Áru helye"_s, u"Country,Region,ProductPlace"_s, 4, {}, {}},
        {u"Garancia"_s,
         u"Warranty"_s,
         5,
         {u"Nincs"_s, u"1 hét"_s, u"1 hónap"_s, u"3 hónap"_s, u"6 hónap"_s, u"1 év"_s, u"2 év"_s, u"Több mint 2 év"_s,
          u"Élettartam garancia"_s},
         {u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}},
        {u"Fizetés"_s, u"Payment"_s, 5, {}, {}},
        {u"Termék megnevezése"_s, u"ProductName"_s, 6, textChange, {}},
        {u"Alcím"_s, u"Subtitle"_s, 6, textChange, {}},
        {u"Az én ajánlatom"_s, u"BestofferPercent"_s, 7, {u"75"_s, u"100"_s}, {}},
        {u"Aukciók időzítése"_s,
         u"ProductBidStartDate"_s,
         9,
         {u"1 perces eltolással"_s, u"5 perces eltolással"_s, u"10 perces eltolással"_s, u"30 perces eltolással"_s},
         {}},
        {u"Terméknévben csere"_s, u"ProductName"_s, 10, {}, {}},
        {u"Leírásban csere"_s, u"ProductDesc"_s, 10, {}, {}},
    };
}

// Returns a pointer into the table's own list, and the first entry wins. Some columns appear
// twice: "ProductBidStartDate" returns the kind-3 start entry, never the kind-9 timing entry.
// "ProductName" returns the kind-6 entry, never the kind-10 replace entry.
BulkField* BulkFieldTable::entryForColumn(const QString& column)
{
    for (BulkField& entry : m_entries) {
        if (entry.columns.compare(column, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace bq
