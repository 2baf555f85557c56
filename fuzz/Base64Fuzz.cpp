// libFuzzer target: the system's Base64 decoder on any text, and its round trip: what the
// encoder makes of any bytes decodes back to the same bytes.
#include "core/TextHelpers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)bq::DecodeBase64(QString::fromLatin1(bytes));
    (void)bq::DecodeBase64Text(QString::fromLatin1(bytes));
    if (bq::DecodeBase64(bq::EncodeBase64(bytes)) != bytes)
        std::abort();
    return 0;
}
