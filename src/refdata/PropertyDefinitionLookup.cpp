/*
 * Position lookups over the reference lists, answering positions or a pointer into the list rather
 * than copies.
 */
#include "refdata/PropertyDefinitionLookup.h"

namespace bq {

const CategoryEntry* CategoryAtPosition(const ReferenceLists& lists, qsizetype position)
{
    if (position < 0 || position >= lists.CategoryList.size())
        return nullptr;
    return &lists.CategoryList.at(position);
}

qsizetype LastCategoryPosition(const ReferenceLists& lists, qint32 categoryId)
{
    // Scanning from the end makes the first hit the last category with that id.
    for (qsizetype i = lists.CategoryList.size() - 1; i >= 0; --i) {
        if (lists.CategoryList.at(i).id == categoryId)
            return i;
    }
    return -1;
}

QList<qsizetype> DefinitionPositions(const ReferenceLists& lists, qint32 cspId)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < lists.PropertyDefinitionList.size(); ++i) {
        if (lists.PropertyDefinitionList.at(i).cspId == cspId)
            positions.append(i);
    }
    return positions;
}

int OptionPositionOfValue(const CategoryPropertyDefinition& definition, const QString& value)
{
    bool isNumber = false;
    // "12" gives option id 12; a value such as "12 kg" or an empty one is not a whole number and
    // gives -1.
    const qint32 optionId = value.toInt(&isNumber);
    if (!isNumber)
        return -1;
    for (qsizetype i = definition.options.size() - 1; i >= 0; --i) {
        if (definition.options.at(i).optionId == optionId)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace bq
