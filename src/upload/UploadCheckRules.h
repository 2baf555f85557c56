#pragma once

#include "core/ListingCodes.h"
#include "core/Result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace bq {

class ReferenceLists;

// A picture larger than this many bytes is refused by the marketplace.
inline constexpr qint64 PictureSizeLimit = 150000;

// The columns of one listing that the pre-upload check reads.
struct UploadCheckRow {
    qint64 id = 0;
    qint64 startPrice = 0;
    qint64 minimumPrice = 0;
    qint64 fixPrice = 0;
    qint64 quantity = 0;
    QString startTime;
    QString description;
    qint32 category = 0;
    qint32 warranty = 0;
    std::array<qint64, PictureSlots> pictureBytes{};
};

// The messages of the rules the listing breaks, in rule order. A start time that cannot be
// read as a date and time is an error that stops the whole check.
Result<QStringList> UploadFaults(const UploadCheckRow& row, const ReferenceLists& refdata, const QDateTime& now);

// The stored form of a listing's faults: the first message, then " etc..." once for each
// further fault. Empty when there is none.
QString FaultText(const QStringList& faults);

// The error of an unreadable start time.
QString UnreadableStartTime(const QString& text);

} // namespace bq
