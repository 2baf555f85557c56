#pragma once

#include "refdata/ReferenceLists.h"
#include "refdata/SelectedPropertyList.h"

namespace bq {

// True when `collected` holds a value for every mandatory property of the category at tree
// position `categoryPosition` (a property is mandatory when a definition with its id has
// `feature` 1); a category without properties gives true.
bool MandatoryCSPFilled(const ReferenceLists& lists, qsizetype categoryPosition, const SelectedPropertyList& collected);

// The pairs of `pairs` whose property belongs to the category with `categoryId` (the last
// category with that id), in their order. An unknown category keeps none.
SelectedPropertyList PairsOfCategory(const ReferenceLists& lists, qint32 categoryId, const SelectedPropertyList& pairs);

} // namespace bq
