// libFuzzer target: a SOAP answer from the service, read as the answer of every operation of the
// table.
#include "service/MarlioOperations.h"
#include "service/SoapMessageReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bq::WireOperation& operation : bq::MarlioOperations()) {
        const std::shared_ptr<void> answer = operation.answer->create();
        (void)bq::SoapMessageReader::Read(xml, *operation.answer, answer.get());
    }
    return 0;
}
