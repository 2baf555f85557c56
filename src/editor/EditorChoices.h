#pragma once

#include <QList>
#include <QString>

namespace bq {

// One item of a fixed drop-down of the editor: its caption and the value it carries.
struct EditorChoice {
    QString caption;
    qint32 value;
};

// "1 nap" … "11 nap", "14 nap", "21 nap". A stored duration outside these is added as one more
// item carrying it, so that opening and saving a listing never alters it.
QList<EditorChoice> DurationChoices(qint32 storedDuration);

// "0" … "3", "Amíg el nem adom" (999); a stored value outside them is added likewise.
QList<EditorChoice> RelistChoices(qint32 storedRelists);

// "-- --" (no best offer, carrying -1), then "75 %" … "99 %".
QList<EditorChoice> BestOfferChoices();

// The place rule inside Budapest: empty when `place` may stand in the region named
// `regionName`, else the message that explains the district form.
QString BudapestDistrictMessage(const QString& regionName, const QString& place);

} // namespace bq
