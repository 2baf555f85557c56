/*
 * Checks a category's mandatory properties against collected values and filters value pairs down
 * to a category's properties, both by linear scans of the reference lists and pairs.
 */
#include "refdata/CategoryPropertyRules.h"

#include "refdata/PropertyDefinitionLookup.h"

#include <algorithm>

namespace bq {

namespace {

bool isMandatory(const ReferenceLists& lists, qint32 propertyId)
{
    // Any definition with this id and feature 1 makes the property mandatory, even if other
    // definitions with the id differ.
    return std::any_of(lists.PropertyDefinitionList.cbegin(), lists.PropertyDefinitionList.cend(),
                       [propertyId](const CategoryPropertyDefinition& definition) {
                           return definition.cspId == propertyId && definition.feature == 1;
                       });
}

bool hasValueFor(const SelectedPropertyList& collected, qint32 propertyId)
{
    // Any pair for the id counts, even one with an empty value.
    return std::any_of(collected.cbegin(), collected.cend(),
                       [propertyId](const SelectedProperty& pair) { return pair.propertyId == propertyId; });
}

} // namespace

bool MandatoryCSPFilled(const ReferenceLists& lists, qsizetype categoryPosition, const SelectedPropertyList& collected)
{
    const CategoryEntry* category = CategoryAtPosition(lists, categoryPosition);
    // An unknown position has no properties to demand, so it passes.
    if (category == nullptr)
        return true;
    for (const qint32 propertyId : category->propertyIds) {
        if (isMandatory(lists, propertyId) && !hasValueFor(collected, propertyId))
            return false;
    }
    return true;
}

SelectedPropertyList PairsOfCategory(const ReferenceLists& lists, qint32 categoryId, const SelectedPropertyList& pairs)
{
    SelectedPropertyList kept;
    const CategoryEntry* category = CategoryAtPosition(lists, LastCategoryPosition(lists, categoryId));
    if (category == nullptr)
        return kept;
    for (const SelectedProperty& pair : pairs) {
        // Pairs keep their order, and a repeated property keeps every pair.
        if (category->propertyIds.contains(pair.propertyId))
            kept.append(pair);
    }
    return kept;
}

} // namespace bq
