/*
 * Builds a fee estimate one listing at a time and renders it as the fee window's lines. A listing
 * not yet uploaded pays either its category's fee class or the upload fee, plus the table price of
 * each feature bit; a hidden minimum price is only counted here and priced when the lines are
 * made. The product flag picks the sites, and per-site charges double when both are targets.
 */
#include "fees/FeeCalculation.h"

#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "refdata/ReferenceLists.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The user feature bit that lets 21-day listings pay the flat upload fee.
constexpr qint32 UserFeatureFlatFee = 2;
constexpr qint32 FlatFeeDuration = 21;

// The first matching class wins; a class of value 0 still counts as paid and keeps the upload fee
// away.
std::optional<qint32> categoryFee(const QList<CategoryFeeClass>& feeClasses, qint32 category)
{
    for (const CategoryFeeClass& feeClass : feeClasses) {
        if (feeClass.categoryId == category)
            return feeClass.value;
    }
    return std::nullopt;
}

void addUploadFee(FeeEstimate& estimate, const FeeListing& listing, const TargetSites& sites, qint32 userFeature)
{
    const qint64 siteCount = sites.marlio && sites.kufrix ? 2 : 1;
    ++estimate.uploadFeeCount;
    // The flat fee needs all three conditions and ignores quantity: 5 pieces at 21 days on both
    // sites cost FlatUploadFee times 2.
    if (listing.duration == FlatFeeDuration && (userFeature & UserFeatureFlatFee) && listing.minimumPrice >= 2) {
        estimate.uploadFeeAmount += FlatUploadFee * siteCount;
        return;
    }
    // Otherwise the graded band is chosen by minimum price times quantity, e.g. 2 pieces at 3000
    // give 6000 and the 10 band; a value of 0 or 1 adds no amount, yet uploadFeeCount has already
    // risen.
    const qint64 value = listing.minimumPrice * listing.quantity;
    if (value > 1)
        estimate.uploadFeeAmount += GradedUploadFee(value) * siteCount;
}

void addFeatureFees(FeeEstimate& estimate, qint32 features, const TargetSites& sites)
{
    const QList<FeeTableRow>& table = FeeTable();
    for (int row = 0; row < FeeTableSize; ++row) {
        // The two subtitle rows are left to the site loop below.
        if (row == SubtitleMarlioRow || row == SubtitleKufrixRow || !(features & table.at(row).bit))
            continue;
        ++estimate.rowCounts[row];
        estimate.total += table.at(row).price;
    }
    // The subtitle is charged by the sites the listing goes to, whichever subtitle bit is set.
    if (!(features & (FeatSubtitle | FeatSubtitleKufrix)))
        return;
    // With both subtitle bits and both sites the charge is still one per site.
    for (const auto& [goes, row] :
         {std::pair{sites.marlio, SubtitleMarlioRow}, std::pair{sites.kufrix, SubtitleKufrixRow}}) {
        if (!goes)
            continue;
        ++estimate.rowCounts[row];
        estimate.total += table.at(row).price;
    }
}

QString amountLine(qint64 count, const QString& label, qint64 amount)
{
    return QString::number(count) + label + QString::number(amount) + Messages().feeForintSuffix;
}

} // namespace

TargetSites TargetSitesOf(qint32 productFlag)
{
    const bool marlio = productFlag & FlagSiteMarlio;
    const bool kufrix = productFlag & FlagSiteKufrix;
    // A flag with neither site bit still targets Marlio: 0 gives {true, false}, only the Kufrix
    // bit gives {false, true}, both give {true, true}.
    return {marlio || !kufrix, kufrix};
}

void AddListingFees(FeeEstimate& estimate, const FeeListing& listing, const QList<CategoryFeeClass>& feeClasses,
                    qint32 userFeature)
{
    // Only the exact StateUploaded text is skipped; any other state, empty included, is estimated.
    if (listing.state == StateUploaded)
        return;
    const TargetSites sites = TargetSitesOf(listing.productFlag);
    // E.g. start price 1000 and minimum 1500 on both sites counts one for each site.
    if (listing.auctionType == AuctionNormal && listing.minimumPrice > listing.startPrice) {
        estimate.hiddenMinimumMarlio += sites.marlio ? 1 : 0;
        estimate.hiddenMinimumKufrix += sites.kufrix ? 1 : 0;
    }
    if (const std::optional<qint32> fee = categoryFee(feeClasses, listing.category)) {
        ++estimate.paidCategoryCount;
        // E.g. 3 pieces of a class with value 40 on both sites add 240.
        estimate.paidCategoryAmount += listing.quantity * *fee * (sites.marlio && sites.kufrix ? 2 : 1);
    } else {
        addUploadFee(estimate, listing, sites, userFeature);
    }
    addFeatureFees(estimate, listing.features, sites);
}

FeeEstimate CalculateFees(const QList<FeeListing>& listings, const QList<CategoryFeeClass>& feeClasses,
                          qint32 userFeature)
{
    FeeEstimate estimate;
    estimate.listingCount = static_cast<int>(listings.size());
    for (const FeeListing& listing : listings)
        AddListingFees(estimate, listing, feeClasses, userFeature);
    return estimate;
}

QStringList FeeMessageLines(const FeeEstimate& estimate)
{
    const MessageTable& m = Messages();
    // The feature prices are already in `total`; the other amounts are added here.
    const qint64 total = estimate.total + estimate.paidCategoryAmount
        + estimate.hiddenMinimumMarlio * HiddenMinimumFeeMarlio + estimate.hiddenMinimumKufrix * HiddenMinimumFeeKufrix
        + estimate.uploadFeeAmount;
    QStringList lines{QString::number(estimate.listingCount) + m.feeListingCountSuffix, QString()};
    for (const int row : FeeMessageRowOrder()) {
        const FeeTableRow& fee = FeeTable().at(row);
        // Row amounts are recomputed as count times price, the same figures addFeatureFees added
        // to total.
        lines.append(amountLine(estimate.rowCounts[row], fee.label, estimate.rowCounts[row] * fee.price));
    }
    lines.append(amountLine(estimate.paidCategoryCount, m.feePaidCategoryLabel, estimate.paidCategoryAmount));
    lines.append(amountLine(estimate.hiddenMinimumMarlio, m.feeHiddenMinimumPriceMarlioLabel,
                            estimate.hiddenMinimumMarlio * HiddenMinimumFeeMarlio));
    lines.append(amountLine(estimate.hiddenMinimumKufrix, m.feeHiddenMinimumPriceKufrixLabel,
                            estimate.hiddenMinimumKufrix * HiddenMinimumFeeKufrix));
    lines.append(amountLine(estimate.uploadFeeCount, m.feeUploadFeeLabel, estimate.uploadFeeAmount));
    lines.append(m.feeTotalPrefix + QString::number(total) + m.feeForintSuffix);
    lines.append(m.feeHiddenMinimumPriceNote);
    return lines;
}

QString FeeMessage(const FeeEstimate& estimate)
{
    QString message;
    for (const QString& line : FeeMessageLines(estimate))
        message += line + u"\r\n"_s;
    return message;
}

} // namespace bq
