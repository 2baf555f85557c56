#include "editor/pictures/JpegReencoder.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureQuality.h"
#include "editor/pictures/ScaleBitmapBilinear.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq {

Error InvalidWidth(int width)
{
    return Error{u"Érvénytelen szélesség: %1"_s.arg(width)};
}

int ProportionalHeight(int width, int height, int newWidth)
{
    // newWidth × height / width, rounded half up, in whole numbers.
    const qint64 twice = 2 * qint64(newWidth) * height / width;
    return int(std::max<qint64>(1, (twice + 1) / 2));
}

Result<int> JpegReencoder::reencode(QByteArrayView jpeg, int quality, QByteArray& out)
{
    if (Status decoded = JpegCodec::DecodeInto(jpeg, m_decoded); !decoded)
        return decoded.error();
    if (Status encoded = JpegCodec::EncodeInto(m_decoded, quality, out); !encoded)
        return encoded.error();
    return m_decoded.width();
}

Result<bool> JpegReencoder::resizeToWidth(QByteArrayView jpeg, int width, QByteArray& out)
{
    if (width < 1)
        return InvalidWidth(width);
    if (Status decoded = JpegCodec::DecodeInto(jpeg, m_decoded); !decoded)
        return decoded.error();
    if (width >= m_decoded.width())
        return false;
    if (!m_scaled.reshape(width, ProportionalHeight(m_decoded.width(), m_decoded.height(), width)))
        return JpegCodec::InvalidPicture();
    ScaleBitmapBilinear(m_decoded, m_scaled);
    if (Status encoded = JpegCodec::EncodeInto(m_scaled, ResizedPictureQuality, out); !encoded)
        return encoded.error();
    return true;
}

} // namespace bq
