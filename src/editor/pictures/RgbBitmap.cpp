/*
 * Owns an RGB pixel buffer whose capacity can outlast size changes. Both constructors go through
 * reshape, the only code here that checks sizes and allocates.
 */
#include "editor/pictures/RgbBitmap.h"

#include <cstring>
#include <new>
#include <utility>

namespace bq {

RgbBitmap::RgbBitmap(int width, int height)
{
    reshape(width, height);
}

RgbBitmap::RgbBitmap(const RgbBitmap& other) : RgbBitmap(other.m_width, other.m_height)
{
    // A null source makes this object null too, so the copy is skipped.
    if (m_pixels)
        std::memcpy(m_pixels.get(), other.m_pixels.get(), size_t(byteCount()));
}

RgbBitmap& RgbBitmap::operator=(const RgbBitmap& other)
{
    if (this != &other)
        *this = RgbBitmap(other);
    return *this;
}

RgbBitmap::RgbBitmap(RgbBitmap&& other) noexcept
    : m_width(std::exchange(other.m_width, 0))
    , m_height(std::exchange(other.m_height, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
    , m_pixels(std::move(other.m_pixels))
{
}

RgbBitmap& RgbBitmap::operator=(RgbBitmap&& other) noexcept
{
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_pixels = std::move(other.m_pixels);
    return *this;
}

bool RgbBitmap::reshape(int width, int height)
{
    if (!SizeAllowed(width, height)) {
        *this = RgbBitmap();
        return false;
    }
    const qsizetype needed = qsizetype(width) * height * BytesPerPixel;
    // Example: a 100 × 100 bitmap holds 30000 bytes. Reshaping it to 50 × 50 needs 7500 bytes and
    // keeps the buffer; reshaping to 200 × 200 needs 120000 bytes and reallocates.
    if (needed > m_capacity) {
        *this = RgbBitmap();
        try {
            m_pixels = std::make_unique_for_overwrite<uchar[]>(size_t(needed));
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_capacity = needed;
    }
    m_width = width;
    m_height = height;
    return true;
}

} // namespace bq
