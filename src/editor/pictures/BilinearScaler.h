#pragma once

#include "editor/pictures/RgbBitmap.h"

#include <cstdint>
#include <vector>

namespace bq {

// The smooth scaling of ScaleBitmapBilinear, done a band of target rows at a time, so that a
// picture can be scaled while it is still being decoded. `source` and `target` must outlive the
// scaler; their sizes are fixed when it is made.
class BilinearScaler final {
public:
    BilinearScaler(const RgbBitmap& source, RgbBitmap& target);

    // How many leading source rows target rows [0, endRow) read.
    int sourceRowsFor(int endRow) const;
    // Fills target rows [firstRow, endRow).
    void scaleRows(int firstRow, int endRow);

private:
    const RgbBitmap& m_source;
    RgbBitmap& m_target;
    // Per target column: byte offsets of the left and right source pixels and the fraction
    // between them; one array each, for the vector path.
    std::vector<std::uint32_t> m_left;
    std::vector<std::uint32_t> m_right;
    std::vector<std::uint32_t> m_fraction;
    // The leading columns whose right pixel is not the row's last: four bytes can be read at
    // both of their pixels without leaving the row.
    int m_columnsBeforeLastPixel = 0;
    std::int64_t m_rowStep = 0;
};

} // namespace bq
