/*
 * Converts a listing between its stored values and the editor's control values, in both
 * directions, and checks the result. ControlValuesOf turns EditorValues into what the controls
 * show: it selects ids only when they appear in the reference lists and blanks prices that do not
 * apply to the auction type. ReadListingFields goes the other way on a copy of the current values.
 * It parses the typed amounts, sets a fixed-price listing's other prices to its fixed price and
 * composes the flag and feature bits, then runs validationMessages on the result. Typed amounts
 * are kept as optionals, so a text that does not parse is stored as 0 and still fails its rule.
 */
#include "editor/ListingFieldRules.h"

#include "core/DateTimeText.h"
#include "core/MessageTable.h"
#include "core/WarrantyList.h"
#include "editor/EditorChoices.h"
#include "editor/FeatureBoxes.h"
#include "refdata/ReferenceLists.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Country id for which the first region is preselected before the stored region is applied.
constexpr qint32 Hungary = 506;

// Linear search by id; the pointer points into `places`, so it stays valid only while that list is
// unchanged.
const PlaceEntry* placeWithId(const QList<PlaceEntry>& places, qint32 id)
{
    for (const PlaceEntry& place : places) {
        if (place.id == id)
            return &place;
    }
    return nullptr;
}

void showRegion(EditorControlValues& controls, const QList<PlaceEntry>& regions, qint32 regionId)
{
    if (regionId <= 0) {
        if (!regions.isEmpty())
            controls.regionId = regions.first().id;
    } else if (placeWithId(regions, regionId)) {
        controls.regionId = regionId;
    }
    const PlaceEntry* shown = controls.regionId ? placeWithId(regions, *controls.regionId) : nullptr;
    controls.regionName = shown ? shown->name : QString();
}

// An empty text leaves the box blank. Example: a normal auction with starting price 500, minimum
// 400 and fixed price 450 shows "500", a blank and a blank. The minimum is not above the start,
// and the start is not below the fixed price.
void showPrices(EditorControlValues& controls, const EditorValues& values)
{
    const bool normal = values.auctionType == AuctionNormal;
    const bool fixed = values.auctionType == AuctionFixedPrice;
    controls.startingPriceText = values.startingPrice > 0 && normal ? QString::number(values.startingPrice) : QString();
    controls.minimumPriceText = values.minimumPrice > 0 && values.minimumPrice > values.startingPrice
        ? QString::number(values.minimumPrice)
        : QString();
    const bool noFixedPrice = values.fixedPrice <= 0 || (values.startingPrice >= values.fixedPrice && !fixed);
    controls.fixedPriceText = noFixedPrice ? QString() : QString::number(values.fixedPrice);
    // A quantity is shown only when it is above 1 on a fixed-price listing; otherwise the box
    // reads 1.
    controls.quantityText = values.quantity > 1 && fixed ? QString::number(values.quantity) : u"1"_s;
    // Bid increments of 0 and 1 show as blank.
    controls.bidIncrementText = values.bidIncrement < 2 ? QString() : QString::number(values.bidIncrement);
}

// A typed amount with blanks and `unit` removed: empty gives 0; nothing when it is no whole
// number of 32 bits.
std::optional<qint32> amountOf(QString text, const QString& unit)
{
    text.remove(u' ');
    text.remove(unit);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    // toInt fails on anything that is not a plain integer inside qint32, so "1.5" and "3000000000"
    // both give nullopt.
    const qint32 amount = text.toInt(&ok);
    return ok ? std::optional<qint32>(amount) : std::nullopt;
}

// Adds the selected site's subtitle bit when a subtitle is typed and that bit is not yet set.
// Marlio is checked first, so with both sites and neither bit set only FeatSubtitle is added. An
// empty subtitle leaves the bits as they are, including any subtitle bit already set.
qint32 featuresWithSubtitle(qint32 features, qint32 flags, const QString& subtitle)
{
    if (subtitle.isEmpty())
        return features;
    if ((flags & FlagSiteMarlio) && !(features & FeatSubtitle))
        return features | FeatSubtitle;
    if ((flags & FlagSiteKufrix) && !(features & FeatSubtitleKufrix))
        return features | FeatSubtitleKufrix;
    return features;
}

// The amounts as amountOf parsed them; nullopt marks a text that is no 32-bit whole number.
struct TypedAmounts {
    std::optional<qint32> quantity;
    std::optional<qint32> startingPrice;
    std::optional<qint32> minimumPrice;
    std::optional<qint32> fixedPrice;
    std::optional<qint32> bidIncrement;
};

// Runs every rule in a fixed order and collects the message of each one that fails, so the list
// follows rule order. Selections are checked on the controls, numbers on the converted values.
QStringList validationMessages(const EditorControlValues& controls, const EditorValues& values,
                               const TypedAmounts& typed)
{
    const MessageTable& texts = Messages();
    const qint32 type = values.auctionType;
    const bool fixed = type == AuctionFixedPrice;
    QStringList messages;
    const auto rule = [&messages](bool fails, const QString& message) {
        if (fails)
            messages.append(message);
    };
    rule(!controls.countryId, texts.editorCountryMissing);
    rule(!controls.siteMarlio && !controls.siteKufrix, texts.editorSiteRequired);
    rule(!controls.regionId, texts.editorRegionMissing);
    rule(values.deliveryTemplateId < 1, texts.editorDeliveryTemplateMissing);
    rule(values.warrantyCode < 1, texts.editorWarrantyRequired);
    rule(!controls.isNew && !controls.isUsed, texts.editorProductTypeMissing);
    rule(!controls.sellerPays && !controls.buyerPays, texts.editorDeliveryPayerMissing);
    rule(controls.auctionType != AuctionNormal && controls.auctionType != AuctionFixedPrice,
         texts.editorAuctionTypeMissing);
    // An unparsable amount always fails its rule. A parsed one fails only where the auction type
    // makes it matter; for example, a starting price of 0 fails a normal auction but not a
    // fixed-price one.
    rule(!typed.quantity || values.quantity < 1, texts.editorQuantityInvalid);
    rule(!typed.startingPrice || (values.startingPrice < 1 && !fixed), texts.editorStartPriceInvalid);
    rule(!typed.minimumPrice || (values.minimumPrice < 0 && type == AuctionNormal), texts.editorMinimumPriceInvalid);
    rule(!typed.fixedPrice || (values.fixedPrice < 1 && fixed), texts.editorFixPriceInvalid);
    rule(!typed.bidIncrement || (values.bidIncrement < 0 && !fixed), texts.editorBidIncrementInvalid);
    rule(values.relists < 0, texts.editorRelistCountInvalid);
    // A fixed price of 0 or 1 fails here as well, so a fixed price of 1 that passed the rule above
    // is still refused.
    rule(values.fixedPrice <= 1 && fixed, texts.fixPriceOneForintNotAllowed);
    // A closed normal auction that starts at 1, with no minimum or fixed price above 1, is
    // refused.
    rule(values.startingPrice == 1 && type == AuctionNormal && values.minimumPrice <= 1 && values.fixedPrice <= 1
             && controls.checkedFeatureBoxes.contains(u"CheckClosed"_s),
         texts.closedAuctionOneForintNotAllowed);
    // The district check comes last; an empty message means the place passed.
    const QString district = BudapestDistrictMessage(controls.regionName, controls.placeText);
    rule(!district.isEmpty(), district);
    return messages;
}

} // namespace

// Plain fields are copied. Ids are selected only when found in their list, so an unknown country
// or delivery template leaves its drop-down without a selection.
EditorControlValues ControlValuesOf(const EditorValues& values, const EditorLists& lists, const QDateTime& now)
{
    EditorControlValues controls;
    controls.name = values.name;
    controls.subtitle = values.subtitle;
    controls.description = values.description;
    controls.categoryId = values.categoryId;

    const qint32 flags = values.flags;
    controls.minimumPricePublic = flags & FlagMinPricePublic;
    // Seller pays only when its bit is set without the buyer bit; both bits, or neither, show as
    // buyer pays.
    controls.sellerPays = (flags & (FlagSellerPaysDelivery | FlagBuyerPaysDelivery)) == FlagSellerPaysDelivery;
    controls.buyerPays = !controls.sellerPays;
    controls.isNew = flags & FlagNew;
    controls.isUsed = !controls.isNew;
    controls.invoice = flags & FlagInvoice;
    controls.siteMarlio = flags & FlagSiteMarlio;
    controls.siteKufrix = flags & FlagSiteKufrix;
    // A best-offer percentage outside 75–99 counts as no best offer, which also leaves auto-accept
    // unchecked.
    const bool bestOfferInList = values.bestOffer >= 75 && values.bestOffer <= 99;
    controls.autoAccept = (flags & FlagBestOfferAutoAccept) && bestOfferInList;

    const QList<PlaceEntry>& regions = lists.refdata.RegionList;
    if (placeWithId(lists.refdata.CountryList, values.countryId))
        controls.countryId = values.countryId;
    // Hungary preselects the first region; showRegion then replaces it with the stored region when
    // that region is listed.
    if (values.countryId == Hungary && !regions.isEmpty())
        controls.regionId = regions.first().id;
    showRegion(controls, regions, values.regionId);
    controls.placeText = values.place;

    // Any other auction type shows as 0, which validationMessages reports as a missing auction
    // type.
    controls.auctionType
        = values.auctionType == AuctionNormal || values.auctionType == AuctionFixedPrice ? values.auctionType : 0;
    if (bestOfferInList)
        controls.bestOfferPercent = values.bestOffer;
    // Warranty code 2 is shown at the position of code 1.
    controls.warrantyPosition = lists.warranty.positionOfCode(values.warrantyCode == 2 ? 1 : values.warrantyCode);
    showPrices(controls, values);
    controls.relists = values.relists;
    // A duration of 0 or less shows as DefaultDuration.
    controls.duration = values.duration > 0 ? values.duration : DefaultDuration;

    // Keeps the matching template; a stored id of 0, or one that is not in the list, leaves no
    // selection.
    for (const DeliveryTemplate& deliveryTemplate : lists.deliveryTemplates) {
        if (values.deliveryTemplateId > 0 && deliveryTemplate.id == values.deliveryTemplateId)
            controls.deliveryTemplateId = deliveryTemplate.id;
    }

    // An empty start or StartAtUpload means start at upload, and the pickers then show `now`.
    const std::optional<QDateTime> start
        = values.start.isEmpty() || values.start == StartAtUpload ? std::nullopt : ParseDateTimeText(values.start);
    controls.startAtUpload = !start;
    controls.startTime = start ? *start : now;
    // CheckedFeatureBoxes is told whether the listing has a timed start.
    controls.checkedFeatureBoxes = CheckedFeatureBoxes(values.features, !controls.startAtUpload);
    return controls;
}

// Rebuilds ProductFlag from the controls alone. Exactly one of the two delivery-payer bits is set,
// and auto-accept is set only with a best offer above 0.
qint32 ComposeProductFlag(const EditorControlValues& controls, qint32 bestOffer)
{
    qint32 flags = controls.minimumPricePublic ? FlagMinPricePublic : 0;
    flags |= controls.sellerPays ? FlagSellerPaysDelivery : FlagBuyerPaysDelivery;
    if (controls.isNew)
        flags |= FlagNew;
    if (controls.invoice)
        flags |= FlagInvoice;
    if (controls.siteMarlio)
        flags |= FlagSiteMarlio;
    if (controls.siteKufrix)
        flags |= FlagSiteKufrix;
    if (bestOffer > 0 && controls.autoAccept)
        flags |= FlagBestOfferAutoAccept;
    return flags;
}

// Works on a copy, so fields without a control, and drop-downs without a selection, keep the
// values of `current`.
ListingFieldReading ReadListingFields(const EditorValues& current, const EditorControlValues& controls,
                                      const EditorLists& lists)
{
    EditorValues values = current;
    values.categoryId = controls.categoryId;
    values.relists = controls.relists;

    const QString pieces = Messages().editorPiecesUnit;
    const QString forint = Messages().editorForintUnit;
    const TypedAmounts typed{amountOf(controls.quantityText, pieces), amountOf(controls.startingPriceText, QString()),
                             amountOf(controls.minimumPriceText, forint), amountOf(controls.fixedPriceText, forint),
                             amountOf(controls.bidIncrementText, forint)};
    // An unparsable amount is stored as 0; its nullopt still reaches validationMessages through
    // `typed`.
    values.quantity = typed.quantity.value_or(0);
    values.startingPrice = typed.startingPrice.value_or(0);
    values.minimumPrice = typed.minimumPrice.value_or(0);
    values.fixedPrice = typed.fixedPrice.value_or(0);
    values.bidIncrement = typed.bidIncrement.value_or(0);
    values.place = controls.placeText;

    // A fixed-price listing stores its fixed price as its starting and minimum price too. Any
    // other selection, none included, is saved as a normal auction whose minimum is at least its
    // starting price. Example: start 1000 and minimum 800 give a minimum of 1000.
    if (controls.auctionType == AuctionFixedPrice) {
        values.auctionType = AuctionFixedPrice;
        values.startingPrice = values.fixedPrice;
        values.minimumPrice = values.fixedPrice;
    } else {
        values.auctionType = AuctionNormal;
        values.minimumPrice = std::max(values.minimumPrice, values.startingPrice);
    }

    // The percentage becomes 0 outside 75–99 before the flags are built, so auto-accept depends on
    // the checked value.
    const qint32 percent = controls.bestOfferPercent.value_or(0);
    values.bestOffer = percent >= 75 && percent <= 99 ? percent : 0;
    values.flags = ComposeProductFlag(controls, values.bestOffer);
    // featuresWithSubtitle reads the site bits composed just above, so the flags must be set
    // before this line.
    values.features = ComposeFeatures(controls.checkedFeatureBoxes, values.bestOffer);
    values.subtitle = controls.subtitle;
    values.features = featuresWithSubtitle(values.features, values.flags, values.subtitle);
    values.name = controls.name;
    values.description = controls.description;
    values.duration = controls.duration;
    // Start at upload is stored as an empty text, not as StartAtUpload.
    values.start = controls.startAtUpload ? QString() : FormatDateTimeText(controls.startTime);
    // A drop-down without a selection keeps the current id.
    if (controls.countryId)
        values.countryId = *controls.countryId;
    if (controls.regionId)
        values.regionId = *controls.regionId;
    // The warranty code is always taken from the position, unlike the optional drop-downs around
    // it.
    values.warrantyCode = lists.warranty.codeAtPosition(controls.warrantyPosition);
    if (controls.deliveryTemplateId)
        values.deliveryTemplateId = *controls.deliveryTemplateId;

    // Validation runs on the converted values; a fixed-price listing's starting price is already
    // its fixed price here.
    return {values, validationMessages(controls, values, typed)};
}

} // namespace bq
