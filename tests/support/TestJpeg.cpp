#include "support/TestJpeg.h"

#include <turbojpeg.h>

#include <vector>

QByteArray MakeTestJpeg(int width, int height, qsizetype exactSize)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<unsigned char>((i * 7) % 251);
    tjhandle handle = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &data, &size, TJSAMP_420, 75, 0);
    QByteArray jpeg(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tjFree(data);
    tjDestroy(handle);
    // Padding: one COM segment after SOI (marker FF FE, a two-byte length that counts itself,
    // then the comment), so from 4 to 65 537 extra bytes.
    const qsizetype padding = exactSize - jpeg.size();
    if (padding >= 4 && padding <= 65537) {
        const qsizetype length = padding - 2;
        QByteArray segment("\xFF\xFE", 2);
        segment += static_cast<char>((length >> 8) & 0xFF);
        segment += static_cast<char>(length & 0xFF);
        segment += QByteArray(length - 2, 'x');
        jpeg.insert(2, segment);
    }
    return jpeg;
}
