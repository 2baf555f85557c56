#pragma once

#include "refdata/ReferenceLists.h"

#include <QList>

namespace bq {

class CacheFileWriter;

// Orders categories read from the category cache (file order, parentPos 0, kind 'a') into the
// tree: depth-first pre-order with siblings in file order. Each entry gets its depth, the
// position of its parent (1 + the parent's line in the input, 0 at the top) and its kind
// ('a' at the top and for every category with children, 'b' for the rest). Categories that
// cannot be reached from the top level are left out.
QList<CategoryEntry> BuildCategoryOrder(const QList<CategoryEntry>& input);

// Writes the tree file: one line per category, `depth` TAB characters and the name.
bool WriteCategoryTreeFile(const QString& path, const QList<CategoryEntry>& categories);
// The lines of the tree file, for a file written later.
void WriteCategoryTreeLines(CacheFileWriter& writer, const QList<CategoryEntry>& categories);

// Fills the fee class of every category from its own row of the fee table or its nearest
// listed ancestor's.
QList<CategoryFeeClass> BuildCategoryFeeClassList(const QList<CategoryEntry>& categories);

} // namespace bq
