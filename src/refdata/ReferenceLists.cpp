/*
 * Lookups over the reference lists, answered from hash indexes that reindex builds from the
 * category and property lists. The country and region checks scan their lists instead and need no
 * index. takeCategoriesAndProperties moves the lists together with their indexes, so they stay
 * matched without a new reindex.
 */
#include "refdata/ReferenceLists.h"

namespace bq {

namespace {

// A linear scan that stops at the first match; an empty list gives false.
bool listHasId(const QList<PlaceEntry>& list, qint32 id)
{
    for (const PlaceEntry& entry : list) {
        if (entry.id == id)
            return true;
    }
    return false;
}

} // namespace

void ReferenceLists::reindex()
{
    // Clearing first drops the ids of the previous lists. The reserve calls only pre-size the
    // containers.
    m_categoryIndex.clear();
    m_parentIds.clear();
    m_propertyIndex.clear();
    m_categoryIndex.reserve(CategoryList.size());
    m_parentIds.reserve(CategoryList.size());
    m_propertyIndex.reserve(PropertyDefinitionList.size());
    // Walking backwards leaves the first position of an id in the index, as the lookups want.
    for (qsizetype i = CategoryList.size() - 1; i >= 0; --i) {
        m_categoryIndex.insert(CategoryList.at(i).id, i);
        // Every category's parentId goes in, including 0 for a top-level one, so the set normally
        // holds 0.
        m_parentIds.insert(CategoryList.at(i).parentId);
    }
    for (qsizetype i = PropertyDefinitionList.size() - 1; i >= 0; --i)
        m_propertyIndex.insert(PropertyDefinitionList.at(i).cspId, i);
}

// CountryList, RegionList and ServerToolVersion are not touched and keep their current values.
void ReferenceLists::takeCategoriesAndProperties(ReferenceLists&& loaded)
{
    CategoryList = std::move(loaded.CategoryList);
    ParentIdList = std::move(loaded.ParentIdList);
    PropertyDefinitionList = std::move(loaded.PropertyDefinitionList);
    CategoryFeeClassList = std::move(loaded.CategoryFeeClassList);
    m_categoryIndex = std::move(loaded.m_categoryIndex);
    m_parentIds = std::move(loaded.m_parentIds);
    m_propertyIndex = std::move(loaded.m_propertyIndex);
}

QString ReferenceLists::CategoryName(qint32 id) const
{
    if (id == 0)
        return {};
    const auto it = m_categoryIndex.constFind(id);
    // Example: ids [5, 7, 5] index 5 to position 0, so CategoryName(5) gives the name of the first
    // entry.
    return it == m_categoryIndex.cend() ? QString() : CategoryList.at(*it).name;
}

bool ReferenceLists::IsSelectableCategory(qint32 id) const
{
    return id != 0 && m_categoryIndex.contains(id) && !m_parentIds.contains(id);
}

bool ReferenceLists::CountryExists(qint32 id) const
{
    return listHasId(CountryList, id);
}

bool ReferenceLists::RegionExists(qint32 id) const
{
    return listHasId(RegionList, id);
}

const CategoryPropertyDefinition* ReferenceLists::PropertyDefinition(qint32 cspId) const
{
    const auto it = m_propertyIndex.constFind(cspId);
    return it == m_propertyIndex.cend() ? nullptr : &PropertyDefinitionList.at(*it);
}

} // namespace bq
