// libFuzzer target: a SOAP answer from the service, parsed and read as the answer of every
// operation of the table.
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
    if (document->isFault()) {
        (void)document->faultCode();
        (void)document->faultString();
    }
    for (const bq::WireOperation& operation : bq::MarlioOperations()) {
        const std::shared_ptr<void> answer = operation.answer->create();
        (void)document->read(*operation.answer, answer.get());
    }
    return 0;
}
