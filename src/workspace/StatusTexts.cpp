#include "workspace/StatusTexts.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// A count with a no-break space between the groups of three digits, as Hungarian writes it.
QString countText(qsizetype count)
{
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'\u00A0');
    return digits;
}

} // namespace

QString MovedListingsText(qsizetype moved, qsizetype withFaults)
{
    QString text = countText(moved) + u" aukció áthelyezve"_s;
    if (withFaults > 0)
        text += u", "_s + countText(withFaults) + u" hibás"_s;
    return text;
}

QString SearchHitsText(qsizetype hits)
{
    return hits == 0 ? u"Nincs találat"_s : countText(hits) + u" találat"_s;
}

} // namespace bq
