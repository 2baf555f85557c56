#pragma once

#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"
#include "service/WireTypes.h"

#include <QList>

#include <optional>

namespace bq {

class CacheFileWriter;

// The category file and the category-property pairs written from a category answer: every
// category that has a name, with its properties in the answer's order.
// Writes their lines (the pairs on a thread of their own); false when no category has a name.
bool WriteCategoryFileLines(const QList<categoryresult>& answer, CacheFileWriter& categories,
                            CacheFileWriter& categoryProperties);

// What loading those two files back gives, line by line, told from the answer before the files
// are there: the categories in file order, not yet ordered as a tree, and the pairs. Nothing when
// only reading the files back can tell (see TextsReadBackAsWritten).
struct CategoryFileLines {
    QList<CategoryEntry> categories;
    ReferenceListLoader::PropertyPairs pairs;
};
std::optional<CategoryFileLines> ReadBackCategoryFileLines(const QList<categoryresult>& answer);

} // namespace bq
