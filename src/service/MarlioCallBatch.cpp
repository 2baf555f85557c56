#include "service/MarlioCallBatch.h"

#include "service/MarlioServerPort.h"

namespace bq {

MarlioCallBatch::MarlioCallBatch(MarlioServerPort& port) : m_port(port) { }

void MarlioCallBatch::getcatspecproperties(qint32 ifmodifiedsince, CatSpecPropertiesAnswer& answer, Status& outcome)
{
    add(Operation::getcatspecproperties, ifmodifiedsince, &answer, outcome);
}

void MarlioCallBatch::getcategories(qint32 ifmodifiedsince, CategoriesAnswer& answer, Status& outcome)
{
    add(Operation::getcategories, ifmodifiedsince, &answer, outcome);
}

void MarlioCallBatch::getcountries(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome)
{
    add(Operation::getcountries, ifmodifiedsince, &answer, outcome);
}

void MarlioCallBatch::getregions(qint32 ifmodifiedsince, ItemListAnswer& answer, Status& outcome)
{
    add(Operation::getregions, ifmodifiedsince, &answer, outcome);
}

void MarlioCallBatch::add(QLatin1StringView operationName, qint32 ifmodifiedsince, void* answer, Status& outcome)
{
    m_params.push_back(std::make_unique<IfModifiedSinceParams>(IfModifiedSinceParams{ifmodifiedsince}));
    m_calls.push_back({FindMarlioOperation(QString(operationName)), m_params.back().get(), answer});
    m_outcomes.push_back(&outcome);
}

void MarlioCallBatch::send()
{
    m_port.callTogether(m_calls);
    for (size_t i = 0; i < m_calls.size(); ++i)
        *m_outcomes[i] = m_calls[i].status;
    m_params.clear();
    m_calls.clear();
    m_outcomes.clear();
}

} // namespace bq
