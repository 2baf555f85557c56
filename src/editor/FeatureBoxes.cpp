/*
 * Maps the editor's highlight check boxes to the bits of a listing's Features value and back. One
 * static table pairs each box's object name with its bits and site group. ComposeFeatures turns a
 * set of checked names into bits, and CheckedFeatureBoxes turns bits back into names. The two
 * exchange boxes overlap, because the value-limited one also carries the plain one's bit, and both
 * directions account for that.
 */
#include "editor/FeatureBoxes.h"

#include "core/ListingCodes.h"

namespace bq {

namespace {

// Kept in this file because ComposeFeatures compares against these names besides listing them in
// the table.
constexpr QLatin1StringView ExchangeBox{"CheckKufrixSwappingPossible"};
constexpr QLatin1StringView ExchangeLimitBox{"CheckKufrixSwappingPossibleWithLimit"};

} // namespace

const QList<FeatureBox>& FeatureBoxes()
{
    // Built once on the first call. It holds 22 boxes; the closed-auction box is in no site group,
    // and the last box carries two bits.
    static const QList<FeatureBox> boxes = {
        {QLatin1StringView("CheckBold"), FeatBold, FeatureSite::Marlio},
        {QLatin1StringView("CheckFirst"), FeatTopOfList, FeatureSite::Marlio},
        {QLatin1StringView("CheckBorder"), FeatFrame, FeatureSite::Marlio},
        {QLatin1StringView("CheckColorBG"), FeatColourBackground, FeatureSite::Marlio},
        {QLatin1StringView("CheckFive"), FeatFiveMinutes, FeatureSite::Marlio},
        {QLatin1StringView("CheckMainPage"), FeatMainPage, FeatureSite::Marlio},
        {QLatin1StringView("checkMainCat"), FeatMainCategoryPage, FeatureSite::Marlio},
        {MarlioPreListingBox, FeatPreListing, FeatureSite::Marlio},
        {QLatin1StringView("CheckIcon"), FeatGiftIcon, FeatureSite::Marlio},
        {QLatin1StringView("CheckClosed"), FeatClosedAuction, FeatureSite::None},
        {QLatin1StringView("checkHideBidder"), FeatHideBidders, FeatureSite::Marlio},
        {QLatin1StringView("checkKufrixHideBidder"), FeatHideBiddersKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("CheckKufrixBold"), FeatBoldKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("CheckKufrixFirst"), FeatTopOfListKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("CheckKufrixBorder"), FeatFrameKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("CheckKufrixColorBG"), FeatColourBackgroundKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("CheckKufrixFive"), FeatFiveMinutesKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("CheckKufrixMainPage"), FeatMainPageKufrix, FeatureSite::Kufrix},
        {QLatin1StringView("checkKufrixMainCat"), FeatMainCategoryPageKufrix, FeatureSite::Kufrix},
        {KufrixPreListingBox, FeatPreListingKufrix, FeatureSite::Kufrix},
        {ExchangeBox, FeatExchangeKufrix, FeatureSite::Kufrix},
        {ExchangeLimitBox, FeatExchangeKufrix | FeatExchangeLimitKufrix, FeatureSite::Kufrix},
    };
    return boxes;
}

qint32 ComposeFeatures(const QSet<QString>& checkedBoxes, qint32 bestOffer)
{
    // Any positive best offer adds the best-offer bit, and the -1 of "no best offer" adds nothing.
    // That bit has no box, so CheckedFeatureBoxes never reports it.
    qint32 features = bestOffer > 0 ? FeatBestOffer : 0;
    const bool limitedExchange = checkedBoxes.contains(ExchangeLimitBox);
    for (const FeatureBox& box : FeatureBoxes()) {
        // When the limited exchange box is checked, the plain box is passed over; its bit still
        // comes from the limited box's pair of bits.
        if (box.objectName == ExchangeBox && limitedExchange)
            continue;
        if (checkedBoxes.contains(box.objectName))
            features |= box.bits;
    }
    return features;
}

QSet<QString> CheckedFeatureBoxes(qint32 features, bool preListingEnabled)
{
    QSet<QString> checked;
    for (const FeatureBox& box : FeatureBoxes()) {
        // A box is checked only when all of its bits are set. The exchange bit alone checks just
        // the plain exchange box. Both exchange bits check the plain and the limited box, since
        // the plain box's bit is among them.
        if ((features & box.bits) != box.bits)
            continue;
        const bool preListing = box.objectName == MarlioPreListingBox || box.objectName == KufrixPreListingBox;
        // With pre-listing disabled, these boxes stay unchecked even when their bits are stored,
        // so composing from the result drops those bits.
        if (preListing && !preListingEnabled)
            continue;
        checked.insert(box.objectName);
    }
    return checked;
}

} // namespace bq
