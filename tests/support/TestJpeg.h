#pragma once

#include "editor/pictures/RgbBitmap.h"

#include <QByteArray>

#include <turbojpeg.h>

#include <vector>

// JPEG files the tests make themselves, encoded and decoded with libjpeg-turbo directly so that
// the inputs do not depend on the program's own picture code, and the crafted byte layouts some
// tests need.

// A small gradient; with `exactSize` grown to exactly that many bytes (see PaddedTo).
QByteArray MakeTestJpeg(int width, int height, qsizetype exactSize = 0);

// Raw pixels of the given TurboJPEG pixel format; empty when the encoder refused them.
QByteArray EncodePixels(const uchar* pixels, int width, int height, int pixelFormat, int subsampling, int quality,
                        int flags = 0);
QByteArray EncodeRgb(const bq::RgbBitmap& picture, int quality = 92, int subsampling = TJSAMP_420);
// A progressive file: its frame header stands under marker 0xC2.
QByteArray EncodeProgressive(const bq::RgbBitmap& picture, int quality);
QByteArray EncodeGrey(int width, int height);
QByteArray EncodeCmyk(int width, int height);

struct DecodedJpeg {
    int width = 0;
    int height = 0;
    std::vector<uchar> rgb;
    const uchar* at(int x, int y) const { return rgb.data() + (size_t(y) * width + x) * 3; }
};

// Empty (0 × 0) when the bytes are no JPEG.
DecodedJpeg DecodeRgb(const QByteArray& jpeg);

// The quality a JPEG was encoded at, found by comparing its tables with libjpeg-turbo's own for
// every quality; 0 when none matches.
int QualityOf(const QByteArray& jpeg);

// The JPEG grown to exactly `size` bytes with comment segments right after the first marker;
// `size` is the JPEG's own size or at least 4 bytes more.
QByteArray PaddedTo(const QByteArray& jpeg, qsizetype size);

// `main` with `preview` embedded in an EXIF-style APP1 segment before its own frame header.
QByteArray WithEmbeddedPreview(const QByteArray& main, const QByteArray& preview);

// The JPEG with the size in its first frame header replaced.
QByteArray WithDeclaredSize(QByteArray jpeg, int width, int height);
