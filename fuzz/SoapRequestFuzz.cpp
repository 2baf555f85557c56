// libFuzzer target: a SOAP request as marlio-sim reads it: the operation named by the Body's
// element, its parameters read by the table.
#include "service/MarlioOperations.h"
#include "service/SoapDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bq::Result<bq::SoapDocument> document = bq::SoapDocument::Parse(xml);
    if (!document)
        return 0;
    const bq::WireOperation* operation = bq::FindMarlioOperation(document->bodyElementName());
    if (!operation)
        return 0;
    const std::shared_ptr<void> params = operation->params->create();
    (void)document->read(*operation->params, params.get());
    return 0;
}
