#pragma once

#include "fees/FeeTable.h"

#include <QList>
#include <QString>

#include <array>

namespace bq {

struct CategoryFeeClass;

// What the fee estimate reads of one listing.
struct FeeListing {
    qint64 id = 0;
    QString state; // `Uploaded`
    qint32 features = 0;
    qint32 category = 0;
    qint32 auctionType = 0;
    qint32 productFlag = 0;
    qint64 minimumPrice = 0;
    qint64 startPrice = 0;
    qint64 quantity = 0;
    qint32 duration = 0;
};

// The sites a listing goes to: Marlio when its flag is set or neither site flag is; Kufrix when
// its flag is set.
struct TargetSites {
    bool marlio = false;
    bool kufrix = false;
};
TargetSites TargetSitesOf(qint32 productFlag);

// The counts and amounts of one estimate. Amounts are 64-bit: quantity times price cannot wrap.
struct FeeEstimate {
    int listingCount = 0; // N of the first line: every selected listing, uploaded ones too
    std::array<qint64, FeeTableSize> rowCounts{};
    qint64 paidCategoryCount = 0;
    qint64 paidCategoryAmount = 0;
    qint64 hiddenMinimumMarlio = 0;
    qint64 hiddenMinimumKufrix = 0;
    qint64 uploadFeeCount = 0;
    qint64 uploadFeeAmount = 0;
    qint64 total = 0;
};

// Adds one listing to the estimate; an uploaded listing adds nothing.
void AddListingFees(FeeEstimate& estimate, const FeeListing& listing, const QList<CategoryFeeClass>& feeClasses,
                    qint32 userFeature);

// The whole estimate over `listings` (the working result set, in its order).
FeeEstimate CalculateFees(const QList<FeeListing>& listings, const QList<CategoryFeeClass>& feeClasses,
                          qint32 userFeature);

// The message of the fee window, one text per line (without line ends); every line is there,
// also those whose count is 0. The second line is empty.
QStringList FeeMessageLines(const FeeEstimate& estimate);
// The lines joined, each ended with CR LF.
QString FeeMessage(const FeeEstimate& estimate);

} // namespace bq
