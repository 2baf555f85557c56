/*
 * Makes and reshapes JPEG bytes for tests through libjpeg-turbo's TurboJPEG calls. Every encoder
 * here funnels into EncodePixels, and DecodeRgb turns bytes back into packed RGB. QualityOf finds
 * a file's quality by re-encoding a fixed sample at each quality and comparing first
 * quantisation-table segments, which FirstQuantTable finds by walking the marker segments. The
 * remaining helpers splice segments in right after the two-byte start marker, or patch the frame
 * header in place, without re-encoding.
 */
#include "support/TestJpeg.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

// The bytes of the first quantisation-table segment.
QByteArray FirstQuantTable(const QByteArray& jpeg)
{
    // Starts past the two-byte start-of-image marker. A segment's big-endian length counts its own
    // two bytes but not the marker, so a DQT of length 67 yields 65 payload bytes and the next
    // marker lies 2 + 67 bytes on. Reaching start of scan (0xDA), or a byte that is no marker,
    // ends the walk with nothing.
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        if (uchar(jpeg[at]) != 0xFF)
            return {};
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (marker == 0xDB)
            return jpeg.mid(at + 4, length - 2);
        if (marker == 0xDA)
            return {};
        at += 2 + length;
    }
    return {};
}

} // namespace

QByteArray MakeTestJpeg(int width, int height, qsizetype exactSize)
{
    // Channel values cycle through 0..250, so the picture is not flat.
    std::vector<uchar> rgb(size_t(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uchar((i * 7) % 251);
    const QByteArray jpeg = EncodePixels(rgb.data(), width, height, TJPF_RGB, TJSAMP_420, 75);
    return exactSize > 0 ? PaddedTo(jpeg, exactSize) : jpeg;
}

QByteArray EncodePixels(const uchar* pixels, int width, int height, int pixelFormat, int subsampling, int quality,
                        int flags)
{
    tjhandle compressor = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Pitch 0 tells TurboJPEG that the rows are packed at width times the pixel size. The library
    // allocates the output, so it is copied into the QByteArray before tjFree releases it.
    const int failed
        = tjCompress2(compressor, pixels, width, 0, height, pixelFormat, &out, &size, subsampling, quality, flags);
    QByteArray jpeg = failed == 0 ? QByteArray(reinterpret_cast<const char*>(out), qsizetype(size)) : QByteArray();
    tjFree(out);
    tjDestroy(compressor);
    return jpeg;
}

QByteArray EncodeRgb(const bq::RgbBitmap& picture, int quality, int subsampling)
{
    return EncodePixels(picture.bits(), picture.width(), picture.height(), TJPF_RGB, subsampling, quality);
}

QByteArray EncodeProgressive(const bq::RgbBitmap& picture, int quality)
{
    return EncodePixels(picture.bits(), picture.width(), picture.height(), TJPF_RGB, TJSAMP_420, quality,
                        TJFLAG_PROGRESSIVE);
}

QByteArray EncodeGrey(int width, int height)
{
    std::vector<uchar> grey(size_t(width) * height);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = uchar((i * 7 + i / width * 3) % 256);
    return EncodePixels(grey.data(), width, height, TJPF_GRAY, TJSAMP_GRAY, 90);
}

QByteArray EncodeCmyk(int width, int height)
{
    std::vector<uchar> cmyk(size_t(width) * height * 4, 40);
    return EncodePixels(cmyk.data(), width, height, TJPF_CMYK, TJSAMP_444, 90);
}

DecodedJpeg DecodeRgb(const QByteArray& jpeg)
{
    DecodedJpeg decoded;
    tjhandle decompressor = tjInitDecompress();
    int subsampling = 0;
    int colourSpace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    // The header is read first to size the buffer. A failed header leaves the 0 × 0 default, and a
    // failed decode resets to it.
    if (tjDecompressHeader3(decompressor, data, jpeg.size(), &decoded.width, &decoded.height, &subsampling,
                            &colourSpace)
        == 0) {
        decoded.rgb.resize(size_t(decoded.width) * decoded.height * 3);
        if (tjDecompress2(decompressor, data, jpeg.size(), decoded.rgb.data(), decoded.width, 0, decoded.height,
                          TJPF_RGB, 0)
            != 0)
            decoded = {};
    }
    tjDestroy(decompressor);
    return decoded;
}

int QualityOf(const QByteArray& jpeg)
{
    const QByteArray tables = FirstQuantTable(jpeg);
    // The tables depend on the quality alone, not on the pixels.
    const std::vector<uchar> sample(16 * 16 * 3, 128);
    // The first quality from 1 upwards whose tables match wins.
    for (int quality = 1; quality <= 100; ++quality) {
        if (FirstQuantTable(EncodePixels(sample.data(), 16, 16, TJPF_RGB, TJSAMP_420, quality)) == tables)
            return quality;
    }
    return 0;
}

QByteArray PaddedTo(const QByteArray& jpeg, qsizetype size)
{
    QByteArray padding;
    qsizetype missing = size - jpeg.size();
    while (missing > 0) {
        // A segment holds at most 65537 bytes: the marker plus 65535 in the length field. If 1 to
        // 3 bytes would remain, which is too short for a segment, this one shrinks by 4. For 65539
        // missing bytes, the first segment takes 65533 and the second 6, with length 4 and two
        // filler bytes.
        qsizetype segment = std::min<qsizetype>(missing, 4 + 65533);
        if (missing - segment > 0 && missing - segment < 4)
            segment -= 4;
        const qsizetype length = segment - 2;
        padding += char(0xFF);
        padding += char(0xFE);
        padding += char(length >> 8);
        padding += char(length & 0xFF);
        padding += QByteArray(segment - 4, 'x');
        missing -= segment;
    }
    return jpeg.left(2) + padding + jpeg.mid(2);
}

QByteArray WithEmbeddedPreview(const QByteArray& main, const QByteArray& preview)
{
    // The APP1 length counts its own two bytes plus the six identifier bytes, the 14 header bytes
    // and the preview.
    QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("II*\0\x08\0\0\0\0\0\0\0\0\0", 14) + preview;
    const qsizetype length = exif.size() + 2;
    QByteArray app1;
    app1 += char(0xFF);
    app1 += char(0xE1);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    return main.left(2) + app1 + exif + main.mid(2);
}

QByteArray WithDeclaredSize(QByteArray jpeg, int width, int height)
{
    // Only the first 0xFF 0xC0 pair is patched. After the marker, length and precision come height
    // and width, big-endian, at +5..+8, and the bound keeps +8 inside the data. A file whose frame
    // header stands under another marker comes back unchanged.
    for (qsizetype at = 0; at + 9 < jpeg.size(); ++at) {
        if (uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) == 0xC0) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height & 0xFF);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width & 0xFF);
            break;
        }
    }
    return jpeg;
}
