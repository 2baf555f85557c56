#pragma once

#include <QLatin1StringView>

namespace bq {

// Table names of the three databases.
inline constexpr QLatin1StringView ListingsTable{"MarlioQor"};
inline constexpr QLatin1StringView PropertiesTable{"CatSpecProp"};
inline constexpr QLatin1StringView SoldTable{"QorSold"};
inline constexpr QLatin1StringView TemplatesTable{"sablontable"};

// Listing state (`Uploaded`): one tab of the main window each.
inline constexpr QLatin1StringView StateEditing{"n"};
inline constexpr QLatin1StringView StateWaiting{"c"};
inline constexpr QLatin1StringView StateUploaded{"a"};

// Completion mark (`Finished`).
inline constexpr QLatin1StringView RecordComplete{"a"};

// Auction type (`AuktionType`); 0 means no type chosen yet.
enum AuctionType : int {
    AuctionNone = 0,
    AuctionNormal = 1,
    AuctionDutch = 2,
    AuctionFixedPrice = 3,
};

// Paid highlight features and options (`Features` bit set).
enum Feature : int {
    FeatBold = 1,
    FeatTopOfList = 2,
    FeatFrame = 4,
    FeatColourBackground = 8,
    FeatFiveMinutes = 32,
    FeatMainPage = 64,
    FeatSubtitle = 128,
    FeatMainCategoryPage = 256,
    FeatPreListing = 512,
    FeatGiftIcon = 2048,
    FeatHideBiddersKufrix = 16384,
    FeatClosedAuction = 32768,
    FeatHideBidders = 131072,
    FeatBestOffer = 262144,
    FeatBoldKufrix = 524288,
    FeatTopOfListKufrix = 1048576,
    FeatFrameKufrix = 2097152,
    FeatColourBackgroundKufrix = 4194304,
    FeatFiveMinutesKufrix = 8388608,
    FeatMainPageKufrix = 16777216,
    FeatSubtitleKufrix = 33554432,
    FeatPendraPayment = 67108864,
    FeatMainCategoryPageKufrix = 134217728,
    FeatPreListingKufrix = 268435456,
    FeatExchangeKufrix = 536870912,
    FeatExchangeLimitKufrix = 1073741824,
};

// Product and listing flags (`ProductFlag` bit set).
enum ProductFlagBit : int {
    FlagAdult = 1,
    FlagMinPricePublic = 2,
    FlagSellerPaysDelivery = 4,
    FlagBuyerPaysDelivery = 8,
    FlagNew = 16,
    FlagInvoice = 128,
    FlagBestOfferAutoAccept = 256,
    FlagSiteMarlio = 512,
    FlagSiteKufrix = 1024,
};

// Relists (`ProductReBidTime`): 0 to 3, or relist until sold.
inline constexpr int UntilSold = 999;

// Duration (`Duration`) in days: 1..11, 14 or 21; a new listing starts with 21.
inline constexpr int DefaultDuration = 21;

// Start time (`ProductBidstartDate`): empty or "0" means the listing starts when uploaded.
inline constexpr QLatin1StringView StartAtUpload{"0"};

// The picture columns hold JPEG bytes: the main picture and pictures 2 to 8.
inline constexpr int PictureSlots = 8;
inline constexpr QLatin1StringView PictureColumns[PictureSlots] = {
    QLatin1StringView{"MainPic"},   QLatin1StringView{"Smallpic1"}, QLatin1StringView{"Smallpic2"},
    QLatin1StringView{"Smallpic3"}, QLatin1StringView{"Smallpic4"}, QLatin1StringView{"Smallpic5"},
    QLatin1StringView{"Smallpic6"}, QLatin1StringView{"Smallpic7"},
};

// Choices of the sold-items grid.
inline constexpr QLatin1StringView SoldStatusFinished{"Befejezve"};

} // namespace bq
