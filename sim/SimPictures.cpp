/*
 * Builds a JPEG test picture in memory. An RGB buffer is filled with a gradient whose start
 * colours come from the seed, plus an 8-pixel checkerboard in the blue channel. It is then
 * compressed with libjpeg-turbo at quality 80 with 4:2:0 subsampling.
 */
#include "SimPictures.h"

#include <turbojpeg.h>

#include <vector>

namespace sim {

QByteArray MakeJpeg(int width, int height, quint32 seed)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    // Seed 3 gives red 201 and green 393 % 256 = 137. The gradient then adds up to 254 across the
    // width (red) or the height (green).
    const int red = static_cast<int>(seed * 67 % 256);
    const int green = static_cast<int>(seed * 131 % 256);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            pixel[0] = static_cast<unsigned char>((red + x * 255 / width) % 256);
            pixel[1] = static_cast<unsigned char>((green + y * 255 / height) % 256);
            pixel[2] = static_cast<unsigned char>(((x / 8 + y / 8) % 2) * 200);
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    QByteArray result;
    // A pitch of 0 means rows are packed at width × 3 bytes. If compression fails, the result
    // stays empty.
    if (tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 80, 0) == 0)
        result = QByteArray(reinterpret_cast<const char*>(jpeg), static_cast<qsizetype>(size));
    tjFree(jpeg);
    tjDestroy(handle);
    return result;
}

} // namespace sim
