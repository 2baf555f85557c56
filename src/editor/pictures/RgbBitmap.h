#pragma once

#include <QtGlobal>

#include <memory>

namespace bq {

// A 24-bit picture in memory: rows of red, green and blue bytes, top row first, no row padding.
class RgbBitmap final {
public:
    // Larger pictures are refused before anything is allocated (a JPEG header can claim up to
    // 65500 × 65500 pixels in a few bytes).
    static constexpr qint64 MaxPixels = 100'000'000;
    static constexpr int BytesPerPixel = 3;

    RgbBitmap() = default;
    // The pixels are left uninitialised: every producer writes all of them.
    RgbBitmap(int width, int height);
    RgbBitmap(const RgbBitmap& other);
    RgbBitmap& operator=(const RgbBitmap& other);
    RgbBitmap(RgbBitmap&& other) noexcept;
    RgbBitmap& operator=(RgbBitmap&& other) noexcept;

    // Gives the bitmap a new size, keeping its memory when that is large enough (the pixels are
    // then undefined). False, and a null bitmap, when the size is not allowed.
    bool reshape(int width, int height);

    static bool SizeAllowed(qint64 width, qint64 height)
    {
        return width > 0 && height > 0 && width * height <= MaxPixels;
    }

    bool isNull() const { return !m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    qsizetype stride() const { return qsizetype(m_width) * BytesPerPixel; }
    qsizetype byteCount() const { return stride() * m_height; }

    uchar* bits() { return m_pixels.get(); }
    const uchar* bits() const { return m_pixels.get(); }
    uchar* scanLine(int y) { return m_pixels.get() + stride() * y; }
    const uchar* scanLine(int y) const { return m_pixels.get() + stride() * y; }
    uchar* pixel(int x, int y) { return scanLine(y) + qsizetype(x) * BytesPerPixel; }
    const uchar* pixel(int x, int y) const { return scanLine(y) + qsizetype(x) * BytesPerPixel; }

private:
    int m_width = 0;
    int m_height = 0;
    qsizetype m_capacity = 0;
    std::unique_ptr<uchar[]> m_pixels;
};

} // namespace bq
