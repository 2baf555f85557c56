/*
 * Builds the fixed item lists of the editor's duration, relist and best-offer drop-downs, and
 * checks the district form of places in Budapest. A stored value missing from a list is appended
 * as an extra item by one helper, so a listing read from the database shows its own value.
 */
#include "editor/EditorChoices.h"

#include "core/ListingCodes.h"
#include "core/MessageTable.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString daysCaption(qint32 days)
{
    return QString::number(days) + u" nap"_s;
}

// Appends the stored value at the end, not in order, and only when no item already carries it.
void addStoredValue(QList<EditorChoice>& choices, qint32 stored, const QString& caption)
{
    for (const EditorChoice& choice : choices) {
        if (choice.value == stored)
            return;
    }
    choices.append({caption, stored});
}

} // namespace

QList<EditorChoice> DurationChoices(qint32 storedDuration)
{
    QList<EditorChoice> choices;
    for (qint32 days = 1; days <= 11; ++days)
        choices.append({daysCaption(days), days});
    choices.append({daysCaption(14), 14});
    choices.append({daysCaption(21), 21});
    // Zero and negative stored durations are not added. A stored 30 gives 14 items with "30 nap"
    // last; a stored 7 leaves the 13 items as they are.
    if (storedDuration > 0)
        addStoredValue(choices, storedDuration, daysCaption(storedDuration));
    return choices;
}

QList<EditorChoice> RelistChoices(qint32 storedRelists)
{
    QList<EditorChoice> choices;
    for (qint32 count = 0; count <= 3; ++count)
        choices.append({QString::number(count), count});
    choices.append({Messages().durationUntilSold, UntilSold});
    // Unlike the duration, any stored value is offered here. A 0 is already listed, and a negative
    // value becomes one more item.
    addStoredValue(choices, storedRelists, QString::number(storedRelists));
    return choices;
}

QList<EditorChoice> BestOfferChoices()
{
    // 26 items: -1 first, then 75 to 99.
    QList<EditorChoice> choices{{u"-- --"_s, -1}};
    for (qint32 percent = 75; percent <= 99; ++percent)
        choices.append({QString::number(percent) + u" %"_s, percent});
    return choices;
}

QString BudapestDistrictMessage(const QString& regionName, const QString& place)
{
    static const QStringList numerals = {
        u"I"_s,    u"II"_s,    u"III"_s, u"IV"_s,  u"V"_s,    u"VI"_s,   u"VII"_s,   u"VIII"_s,
        u"IX"_s,   u"X"_s,     u"XI"_s,  u"XII"_s, u"XIII"_s, u"XIV"_s,  u"XV"_s,    u"XVI"_s,
        u"XVII"_s, u"XVIII"_s, u"XIX"_s, u"XX"_s,  u"XXI"_s,  u"XXII"_s, u"XXIII"_s,
    };
    // Places in any other region pass without a check.
    if (regionName != u"Budapest"_s)
        return {};
    for (const QString& numeral : numerals) {
        if (place == numeral + u". kerület"_s)
            return {};
    }
    return u"Budapesten belül csak kerületeket adhat meg!\n\rformátum: \"I. kerület\", azaz a kerület száma nagy római szám!"_s;
}

} // namespace bq
