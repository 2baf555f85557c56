#pragma once

#include "core/Result.h"
#include "service/MarlioOperations.h"
#include "service/SoapConnection.h"

#include <memory>
#include <vector>

namespace bq {

class MarlioServerPort;

// Calls of the reference lists sent to the service together, so that their answers travel and
// are read at the same time. Each call names where its answer and its outcome go; both are
// filled in when send() returns. An answer whose call failed is left as it was.
class MarlioCallBatch final {
public:
    explicit MarlioCallBatch(MarlioServerPort& port);

    void getcatspecproperties(qint32 ifmodifiedsince, CatSpecPropertiesAnswer& answer, Status& outcome);
    void getcategories(qint32 ifmodifiedsince, CategoriesAnswer& answer, Status& outcome);
    void getcountries(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome);
    void getregions(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome);

    // Sends the calls added so far and waits for all of them.
    void send();

private:
    void add(QLatin1StringView operationName, qint32 ifmodifiedsince, void* answer, Status& outcome);

    MarlioServerPort& m_port;
    std::vector<std::unique_ptr<IfModifiedSinceParams>> m_params;
    std::vector<SoapConnection::BatchCall> m_calls;
    std::vector<Status*> m_outcomes;
};

} // namespace bq
