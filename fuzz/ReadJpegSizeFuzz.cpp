// libFuzzer target: the JPEG frame-header reader on any bytes.
#include "editor/pictures/ReadJpegSize.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)bq::ReadJpegSize(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
