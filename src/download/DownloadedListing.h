#pragma once

#include "core/ListingCodes.h"
#include "service/WireTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>

namespace bq {

// A listing as the marketplace sent it, ready to be stored as a new uploaded row of `MarlioQor`:
// its column values (texts decoded), its pictures by slot and its category-specific values.
struct DownloadedListing {
    struct Column {
        QString name;
        QVariant value;
    };
    struct Property {
        qint32 propertyId = 0;
        QString value;
    };

    qint32 productId = 0;
    QList<Column> columns;
    std::array<QByteArray, PictureSlots> pictures; // empty: no picture in that slot
    QList<Property> properties;                    // the non-empty values only
};

// 3 (fixed price) when start, minimum and fixed price are all equal; else 2 when two or more
// pieces are sold; else 1.
int DownloadedAuctionType(const marlioproduct& product);

// The row of a downloaded product, without its pictures. The title, subtitle, description,
// place and property values arrive as Base64 text and are decoded.
DownloadedListing MapDownloadedProduct(const marlioproduct& product);

} // namespace bq
