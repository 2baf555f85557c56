/*
 * Maps a position in the editor's category tree to a category id and an id back to a position,
 * using CategoryList indexes as tree positions.
 */
#include "editor/CategoryChoice.h"

#include "core/MessageTable.h"

namespace bq {

CategoryChoice GetCategoryFromTree(const ReferenceLists& lists, qsizetype position, const QString& name)
{
    // A negative position means no selection and is read as node 0.
    if (position < 0)
        position = 0;
    // Positions past the end, entries of kind 'a' and entries with id 0 all give the
    // missing-category message. This is checked before the name, so when both are wrong the
    // category message wins.
    if (position >= lists.CategoryList.size() || lists.CategoryList.at(position).kind == u'a'
        || lists.CategoryList.at(position).id == 0)
        return {0, Messages().editorCategoryMissing};
    if (name.isEmpty())
        return {0, Messages().editorProductNameMissing};
    return {lists.CategoryList.at(position).id, {}};
}

qsizetype CategoryTreePosition(const ReferenceLists& lists, qint32 categoryId)
{
    if (categoryId == 0)
        return -1;
    // Linear scan; with duplicate ids the first entry wins.
    for (qsizetype k = 0; k < lists.CategoryList.size(); ++k) {
        if (lists.CategoryList.at(k).id == categoryId)
            return k;
    }
    return -1;
}

} // namespace bq
