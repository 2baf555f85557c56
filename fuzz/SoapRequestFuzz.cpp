// libFuzzer target: a SOAP request as marlio-sim reads it: the operation named by the Body's
// element, its parameters read by the table in the same pass.
#include "service/MarlioOperations.h"
#include "service/SoapMessageReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::shared_ptr<void> params;
    (void)bq::SoapMessageReader::Read(xml, [&params](const bq::SoapBody& body) {
        const bq::WireOperation* operation = bq::FindMarlioOperation(body.elementName);
        if (!operation)
            return bq::SoapDestination{};
        params = operation->params->create();
        return bq::SoapDestination{operation->params, params.get()};
    });
    return 0;
}
