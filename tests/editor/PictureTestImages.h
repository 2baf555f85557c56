#pragma once

// Pictures the picture tests make themselves, encoded with libjpeg-turbo directly so that the
// inputs do not depend on the codec under test.
#include "core/MessageTable.h"
#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picturetest {

using namespace Qt::StringLiterals;

inline void UseHungarianTexts()
{
    if (bq::Messages().languageCode != u"hu"_s)
        bq::FillMessageTable(bq::Messages(), u"hu"_s, QString());
}

// A photo-like picture: smooth colour fields, a few edges and sensor-like noise.
inline bq::RgbBitmap PhotoLike(int width, int height, std::uint32_t seed = 1, int noise = 24)
{
    bq::RgbBitmap picture(width, height);
    std::uint32_t state = seed * 2654435761u + 1;
    auto random = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int y = 0; y < height; ++y) {
        uchar* out = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width;
            const double fy = double(y) / height;
            const bool inside = (x / 97 + y / 61) % 3 == 0;
            const int base[3] = {int(120 + 90 * std::sin(fx * 7 + fy * 3)), int(110 + 80 * std::cos(fy * 5 - fx * 2)),
                                 int(inside ? 200 : 60 + 120 * fx * fy)};
            for (int c = 0; c < 3; ++c)
                *out++ = uchar(std::clamp(base[c] + int(random() % (2 * noise + 1)) - noise, 0, 255));
        }
    }
    return picture;
}

// Four solid quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
inline bq::RgbBitmap Quadrants(int width, int height)
{
    bq::RgbBitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uchar* p = picture.pixel(x, y);
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            p[0] = (!bottom && !right) || (bottom && right) ? 255 : 0;
            p[1] = (!bottom && right) || (bottom && right) ? 255 : 0;
            p[2] = (bottom && !right) || (bottom && right) ? 255 : 0;
        }
    }
    return picture;
}

// Encodes raw pixels of the given TurboJPEG pixel format.
inline QByteArray EncodePixels(const uchar* pixels, int width, int height, int pixelFormat, int subsampling,
                               int quality)
{
    tjhandle compressor = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int ok = tjCompress2(compressor, pixels, width, 0, height, pixelFormat, &out, &size, subsampling, quality, 0);
    QByteArray jpeg = ok == 0 ? QByteArray(reinterpret_cast<const char*>(out), qsizetype(size)) : QByteArray();
    tjFree(out);
    tjDestroy(compressor);
    return jpeg;
}

inline QByteArray EncodeRgb(const bq::RgbBitmap& picture, int quality = 92, int subsampling = TJSAMP_420)
{
    return EncodePixels(picture.bits(), picture.width(), picture.height(), TJPF_RGB, subsampling, quality);
}

inline QByteArray EncodeGrey(int width, int height)
{
    std::vector<uchar> grey(size_t(width) * height);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = uchar((i * 7 + i / width * 3) % 256);
    return EncodePixels(grey.data(), width, height, TJPF_GRAY, TJSAMP_GRAY, 90);
}

inline QByteArray EncodeCmyk(int width, int height)
{
    std::vector<uchar> cmyk(size_t(width) * height * 4, 40);
    return EncodePixels(cmyk.data(), width, height, TJPF_CMYK, TJSAMP_444, 90);
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uchar> rgb;
    const uchar* at(int x, int y) const { return rgb.data() + (size_t(y) * width + x) * 3; }
};

inline Decoded DecodeRgb(const QByteArray& jpeg)
{
    Decoded decoded;
    tjhandle decompressor = tjInitDecompress();
    int subsampling = 0;
    int colourSpace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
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

// The bytes of the first quantisation-table segment.
inline QByteArray FirstQuantTable(const QByteArray& jpeg)
{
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

// The quality a JPEG was encoded at, found by comparing its tables with libjpeg-turbo's own for
// every quality; 0 when none matches.
inline int QualityOf(const QByteArray& jpeg)
{
    const QByteArray tables = FirstQuantTable(jpeg);
    const bq::RgbBitmap sample = Quadrants(16, 16);
    for (int quality = 1; quality <= 100; ++quality) {
        if (FirstQuantTable(EncodeRgb(sample, quality)) == tables)
            return quality;
    }
    return 0;
}

// The JPEG grown to exactly `size` bytes with comment segments right after the first marker.
inline QByteArray PaddedTo(const QByteArray& jpeg, qsizetype size)
{
    QByteArray padding;
    qsizetype missing = size - jpeg.size();
    while (missing > 0) {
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

// `main` with `preview` embedded in an EXIF-style APP1 segment before its own frame header.
inline QByteArray WithEmbeddedPreview(const QByteArray& main, const QByteArray& preview)
{
    QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("II*\0\x08\0\0\0\0\0\0\0\0\0", 14) + preview;
    const qsizetype length = exif.size() + 2;
    QByteArray app1;
    app1 += char(0xFF);
    app1 += char(0xE1);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    return main.left(2) + app1 + exif + main.mid(2);
}

// The JPEG with the size in its first frame header replaced.
inline QByteArray WithDeclaredSize(QByteArray jpeg, int width, int height)
{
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

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace picturetest
