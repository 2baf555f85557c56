#pragma once

#include "refdata/ReferenceLists.h"

#include <QList>
#include <QString>

namespace bq {

// The category at tree position `position`, or nullptr outside the list.
const CategoryEntry* CategoryAtPosition(const ReferenceLists& lists, qsizetype position);

// The tree position of the last category with `categoryId`, or -1 when none has it.
qsizetype LastCategoryPosition(const ReferenceLists& lists, qint32 categoryId);

// Positions in `PropertyDefinitionList` of every definition with `cspId`, in list order (the
// list may hold several).
QList<qsizetype> DefinitionPositions(const ReferenceLists& lists, qint32 cspId);

// The option position in `definition` whose id equals `value` read as a whole number (the last
// such option when several match); -1 when the value is not a whole number or matches none.
int OptionPositionOfValue(const CategoryPropertyDefinition& definition, const QString& value);

} // namespace bq
