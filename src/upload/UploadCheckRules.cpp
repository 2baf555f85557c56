/*
 * Judges one listing's values against the upload rules and folds the resulting messages into the
 * single text stored for it. Rules are checked in a fixed order and each failed one adds its
 * message; only an unreadable start time ends the check with an error.
 */
#include "upload/UploadCheckRules.h"

#include "core/DateTimeText.h"
#include "core/MessageTable.h"
#include "refdata/ReferenceLists.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// One message per picture slot, indexed by slot number from 0.
const QString kPictureTooLarge[PictureSlots] = {
    u"Az 1. kép túl nagy!"_s, u"A 2. kép túl nagy!"_s, u"A 3. kép túl nagy!"_s, u"A 4. kép túl nagy!"_s,
    u"Az 5. kép túl nagy!"_s, u"A 6. kép túl nagy!"_s, u"A 7. kép túl nagy!"_s, u"A 8. kép túl nagy!"_s,
};

} // namespace

QString UnreadableStartTime(const QString& text)
{
    return u"'"_s + text + u"' nem érvényes dátum és időpont (aukciókezdés)"_s;
}

Result<QStringList> UploadFaults(const UploadCheckRow& row, const ReferenceLists& refdata, const QDateTime& now)
{
    QStringList faults;
    const qint64 start = row.startPrice;
    const qint64 minimum = row.minimumPrice;
    const qint64 fixed = row.fixPrice;

    // A fix price of 0 means none, so this rule is skipped.
    if (fixed > 0 && minimum > fixed)
        faults.append(u"Fixár kisebb mint a minimálár!"_s);
    // Example: quantity 3 with start 100, minimum 100, fix 120 breaks this rule; all three prices
    // must be equal.
    if (row.quantity > 1 && (fixed != start || minimum != start))
        faults.append(u"Ápr. 6-tól nincs holland aukció"_s);
    if (minimum < start)
        faults.append(u"Minimálár hiba!"_s);
    // An empty start time and the start-at-upload marker are not dates and are not checked.
    if (!row.startTime.isEmpty() && row.startTime != StartAtUpload) {
        const std::optional<QDateTime> startTime = ParseDateTimeText(row.startTime);
        if (!startTime)
            return Error{UnreadableStartTime(row.startTime)};
        if (*startTime < now)
            faults.append(u"Múltbeli aukciókezdés!"_s);
    }
    if (row.description.isEmpty())
        faults.append(u"Nincs termékleírás!"_s);
    for (int slot = 0; slot < PictureSlots; ++slot) {
        if (row.pictureBytes[slot] > PictureSizeLimit)
            faults.append(kPictureTooLarge[slot]);
    }
    if (!refdata.IsSelectableCategory(row.category))
        faults.append(Messages().invalidCategory);
    if (row.warranty == 0)
        faults.append(u"Garancia Kötelező!"_s);
    return faults;
}

QString FaultText(const QStringList& faults)
{
    if (faults.isEmpty())
        return {};
    QString text = faults.first();
    // Example: three faults give the first message followed by " etc... etc...".
    for (qsizetype i = 1; i < faults.size(); ++i)
        text += u" etc..."_s;
    return text;
}

} // namespace bq
