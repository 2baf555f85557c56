/*
 * Builds the Hungarian status-bar and progress texts. Counts are formatted by GroupedDigits, and a
 * search with zero hits gets its own text instead of "0 találat".
 */
#include "workspace/StatusTexts.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace bq {

QString MovedListingsText(qsizetype moved, qsizetype withFaults)
{
    QString text = GroupedDigits(moved) + u" aukció áthelyezve"_s;
    if (withFaults > 0)
        text += u", "_s + GroupedDigits(withFaults) + u" hibás"_s;
    return text;
}

QString SearchHitsText(qsizetype hits)
{
    return hits == 0 ? u"Nincs találat"_s : GroupedDigits(hits) + u" találat"_s;
}

QString ListInProgressText()
{
    return u"A lista összeállítása..."_s;
}

QString ListCancelledText()
{
    return u"A lista összeállítása megszakítva."_s;
}

} // namespace bq
