/*
 * Loads a listing's main picture and returns the not-a-JPEG error only when stored bytes fail to
 * decode; a failed load or an empty picture returns success.
 */
#include "editor/pictures/CheckMainPicture.h"

#include "core/MessageTable.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ListingPictureStore.h"

using namespace Qt::StringLiterals;

namespace bq {

Status CheckMainPicture(const QSqlDatabase& listings, qint64 listingId)
{
    const Result<QByteArray> picture = ListingPictureStore(listings).load(listingId, u"MainPic"_s);
    if (!picture || picture->isEmpty())
        return {};
    if (!JpegCodec::Decode(*picture))
        return Error{Messages().blobFieldNotJpeg};
    return {};
}

} // namespace bq
