/*
 * Builds test pictures in memory and gives the picture tests small file helpers. PhotoLike and
 * Quadrants fill an RgbBitmap pixel by pixel, three bytes per pixel. WriteFile and ReadFile move
 * whole byte arrays to and from disk. UseHungarianTexts runs at the start of a test so that error
 * texts can be compared against the Hungarian message table.
 */
#pragma once

// Pictures the picture tests make themselves; support/TestJpeg.h encodes them.
#include "core/MessageTable.h"
#include "editor/pictures/RgbBitmap.h"
#include "support/TestJpeg.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace picturetest {

using namespace Qt::StringLiterals;

// Fills the table only when its language code is not already hu, so a call from every test's setup
// skips the refill after the first.
inline void UseHungarianTexts()
{
    if (bq::Messages().languageCode != u"hu"_s)
        bq::FillMessageTable(bq::Messages(), u"hu"_s, QString());
}

// A photo-like picture: smooth colour fields, a few edges and sensor-like noise.
inline bq::RgbBitmap PhotoLike(int width, int height, std::uint32_t seed = 1, int noise = 24)
{
    bq::RgbBitmap picture(width, height);
    // The seed is scrambled by a multiply first, and the +1 keeps seed 0 from giving a zero state,
    // which the shift-and-xor steps below would never leave.
    std::uint32_t state = seed * 2654435761u + 1;
    // Each call advances the shared state by one shift-and-xor step, so the same seed always gives
    // the same picture.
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
            // Splits the picture into tiles 97 wide and 61 tall, and every third diagonal band of
            // tiles gets a fixed 200 in the third channel, which makes the hard edges. For
            // example, pixel (100, 0) gives 1 + 0 = 1, which is not inside.
            const bool inside = (x / 97 + y / 61) % 3 == 0;
            const int base[3] = {int(120 + 90 * std::sin(fx * 7 + fy * 3)), int(110 + 80 * std::cos(fy * 5 - fx * 2)),
                                 int(inside ? 200 : 60 + 120 * fx * fy)};
            // The noise is uniform in [−noise, noise]: with noise 24, random() % 49 gives 0..48,
            // and subtracting 24 gives −24..24. The clamp keeps the byte within 0..255, and noise
            // 0 gives % 1 = 0, so there is no noise.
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
            // Bottom-right gets all three channels at 255, and each other quadrant gets one. With
            // an odd width the middle column falls on the right, because width / 2 rounds down
            // (width 5: x = 2 is already right).
            p[0] = (!bottom && !right) || (bottom && right) ? 255 : 0;
            p[1] = (!bottom && right) || (bottom && right) ? 255 : 0;
            p[2] = (bottom && !right) || (bottom && right) ? 255 : 0;
        }
    }
    return picture;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Reports success only when every byte was written, and a failed open skips the write
    // altogether.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file both give an empty array, so callers cannot
    // tell them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace picturetest
