#pragma once

#include "core/Result.h"
#include "service/MarlioOperations.h"
#include "service/SoapConnection.h"

#include <functional>
#include <memory>
#include <vector>

namespace bq {

class MarlioServerPort;

// Calls of the reference lists sent to the service together, so that their answers travel and
// are read at the same time. Each call names where its answer and its outcome go; both are
// filled in when send() returns. An answer whose call failed is left as it was. A call may also
// name work on its answer alone (`whenRead`), done where the answer was read as soon as it was
// read well, while the other answers are still on their way.
class MarlioCallBatch final {
public:
    explicit MarlioCallBatch(MarlioServerPort& port);

    void getversions(qint32 ifmodifiedsince, VersionsAnswer& answer, Status& outcome);
    void getcatspecproperties(qint32 ifmodifiedsince, CatSpecPropertiesAnswer& answer, Status& outcome,
                              std::function<void()> whenRead = {});
    void getcategories(qint32 ifmodifiedsince, CategoriesAnswer& answer, Status& outcome,
                       std::function<void()> whenRead = {});
    void getcountries(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome,
                      std::function<void()> whenRead = {});
    void getregions(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome,
                    std::function<void()> whenRead = {});

    // Sends the calls added so far and waits for all of them.
    void send();

private:
    void add(QLatin1StringView operationName, qint32 ifmodifiedsince, void* answer, Status& outcome,
             std::function<void()> whenRead);

    MarlioServerPort& m_port;
    std::vector<std::unique_ptr<IfModifiedSinceParams>> m_params;
    std::vector<SoapConnection::BatchCall> m_calls;
    std::vector<Status*> m_outcomes;
};

} // namespace bq
