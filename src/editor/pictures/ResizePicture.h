#pragma once

#include "core/Result.h"

#include <QString>

namespace bq {

// The size every picture of a listing is brought under, in bytes.
inline constexpr qint64 PictureSizeLimit = 149000;

// The quality a picture of `size` bytes is first encoded at to come under the limit: the whole
// part of 149000 / size × 100, at least 65.
int SizeLimitQuality(qint64 size);

// Copies the JPEG `source` to `target` under the size limit. A colour picture within the limit
// is copied byte for byte; a greyscale or CMYK one is encoded again as colour like a larger one.
// A larger one is encoded again at SizeLimitQuality(size) (at most 100); when that is still too
// large, its width shrinks to the whole part of width / 1.3 (quality 75) again and
// again until it fits. Fails with the "Nem megfelelő kép!" error on a picture that cannot be
// decoded, and with its own error when the width would fall below 1 pixel before the picture
// fits. `source` and `target` may be the same file; a failure leaves both as they were.
Status ResizePicture(const QString& source, const QString& target);

} // namespace bq
