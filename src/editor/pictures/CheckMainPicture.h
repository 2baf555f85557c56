#pragma once

#include "core/Result.h"

#include <QSqlDatabase>

namespace bq {

// The check made when a listing row becomes the current one: a main picture that is stored
// but is no usable JPEG gives the "not a JPEG" error. A listing without a main picture, or one
// that cannot be read, passes.
Status CheckMainPicture(const QSqlDatabase& listings, qint64 listingId);

} // namespace bq
