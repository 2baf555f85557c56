/*
 * Collects calls into three parallel vectors: the owned parameter records, the BatchCall entries
 * pointing at those records and at the callers' answers, and the callers' Status slots. send()
 * hands all the calls to the port at once, copies each call's status out by index, and empties the
 * vectors so the batch can be filled again.
 */
#include "service/MarlioCallBatch.h"

#include "service/MarlioServerPort.h"

namespace bq {

MarlioCallBatch::MarlioCallBatch(MarlioServerPort& port) : m_port(port) { }

void MarlioCallBatch::getversions(qint32 ifmodifiedsince, VersionsAnswer& answer, Status& outcome)
{
    add(Operation::getversions, ifmodifiedsince, &answer, outcome, {});
}

void MarlioCallBatch::getcatspecproperties(qint32 ifmodifiedsince, CatSpecPropertiesAnswer& answer, Status& outcome,
                                           std::function<void()> whenRead)
{
    add(Operation::getcatspecproperties, ifmodifiedsince, &answer, outcome, std::move(whenRead));
}

void MarlioCallBatch::getcategories(qint32 ifmodifiedsince, CategoriesAnswer& answer, Status& outcome,
                                    std::function<void()> whenRead)
{
    add(Operation::getcategories, ifmodifiedsince, &answer, outcome, std::move(whenRead));
}

void MarlioCallBatch::getcountries(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome,
                                   std::function<void()> whenRead)
{
    add(Operation::getcountries, ifmodifiedsince, &answer, outcome, std::move(whenRead));
}

void MarlioCallBatch::getregions(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome,
                                 std::function<void()> whenRead)
{
    add(Operation::getregions, ifmodifiedsince, &answer, outcome, std::move(whenRead));
}

void MarlioCallBatch::add(QLatin1StringView operationName, qint32 ifmodifiedsince, void* answer, Status& outcome,
                          std::function<void()> whenRead)
{
    // Each parameter record sits behind a unique_ptr, so the pointer kept in BatchCall stays valid
    // while m_params grows.
    m_params.push_back(std::make_unique<IfModifiedSinceParams>(IfModifiedSinceParams{ifmodifiedsince}));
    // FindMarlioOperation gives null for a name it does not know.
    SoapConnection::BatchCall call{FindMarlioOperation(QString(operationName)), m_params.back().get(), answer};
    call.whenRead = std::move(whenRead);
    m_calls.push_back(std::move(call));
    m_outcomes.push_back(&outcome);
}

void MarlioCallBatch::send()
{
    m_port.callTogether(m_calls);
    // add() pushes onto m_calls and m_outcomes together, so index i names the same call in both.
    for (size_t i = 0; i < m_calls.size(); ++i)
        *m_outcomes[i] = m_calls[i].status;
    // Only the batch's own bookkeeping is cleared; the answers and statuses belong to the callers.
    m_params.clear();
    m_calls.clear();
    m_outcomes.clear();
}

} // namespace bq
