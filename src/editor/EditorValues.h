#pragma once

#include "core/ListingCodes.h"

#include <QString>

namespace bq {

// The working record of the listing editor: the values its controls show and Save writes to the
// listing's row. Default-constructed it holds the opening values of a fresh editor.
struct EditorValues {
    qint64 listingId = 0;
    QString name;
    QString subtitle;
    qint32 categoryId = 0;
    QString description;
    qint32 countryId = 506;
    qint32 regionId = 0;
    QString place;
    qint32 relists = 0;
    qint32 duration = DefaultDuration;
    QString start;
    qint32 auctionType = AuctionNone;
    qint32 bidIncrement = 0;
    qint32 fixedPrice = 0;
    qint32 minimumPrice = 0;
    qint32 startingPrice = 0;
    qint32 quantity = 0;
    qint32 flags = FlagMinPricePublic;
    qint32 features = 0;
    qint32 bestOffer = -1;
    qint32 deliveryTemplateId = 0;
    qint32 warrantyCode = 1;

    friend bool operator==(const EditorValues&, const EditorValues&) = default;
};

} // namespace bq
