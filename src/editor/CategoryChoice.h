#pragma once

#include "refdata/ReferenceLists.h"

#include <QString>

namespace bq {

// The category a listing takes from the editor's tree, or the message that refuses it.
struct CategoryChoice {
    qint32 categoryId = 0;
    QString message;

    bool chosen() const { return categoryId != 0; }
};

// The tree node at `position` (node k is `CategoryList` entry k; a position below 0 means no
// node is selected and selects node 0). A node with children is refused, and so is any node
// while the listing has no name.
CategoryChoice GetCategoryFromTree(const ReferenceLists& lists, qsizetype position, const QString& name);

// The tree position of the first category with `categoryId`; -1 for 0 or an unknown id.
qsizetype CategoryTreePosition(const ReferenceLists& lists, qint32 categoryId);

} // namespace bq
