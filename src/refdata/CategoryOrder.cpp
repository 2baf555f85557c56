#include "refdata/CategoryOrder.h"

#include "refdata/CacheFile.h"
#include "refdata/CategoryFeeTable.h"

#include <QHash>

#include <utility>
#include <vector>

namespace bq {

QList<CategoryEntry> BuildCategoryOrder(const QList<CategoryEntry>& input)
{
    // Children of every id in input order, so that each category is placed once instead of
    // scanning the whole input per placed category.
    QHash<qint32, QList<qsizetype>> children;
    children.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i)
        children[input.at(i).parentId].append(i);

    QList<CategoryEntry> ordered;
    ordered.reserve(input.size());
    struct Frame {
        const QList<qsizetype>* siblings;
        qsizetype next;
        qint32 depth;
        qint32 parentPos;
    };
    QList<Frame> stack;
    // Each entry of the input is placed once: ids repeated under their own id (a category given
    // twice as its own parent) would otherwise multiply the tree with every level.
    std::vector<bool> placed(static_cast<std::size_t>(input.size()), false);
    const auto topLevel = children.constFind(0);
    if (topLevel == children.cend())
        return ordered;
    stack.append({&*topLevel, 0, 0, 0});
    // A category whose parent chain loops back to itself is never reached from the top; the
    // depth limit guards against ids that are their own ancestors through the top level.
    while (!stack.isEmpty()) {
        Frame& frame = stack.last();
        if (frame.next >= frame.siblings->size()) {
            stack.removeLast();
            continue;
        }
        const qsizetype position = frame.siblings->at(frame.next++);
        if (placed[static_cast<std::size_t>(position)])
            continue;
        placed[static_cast<std::size_t>(position)] = true;
        CategoryEntry entry = input.at(position);
        entry.depth = frame.depth;
        entry.parentPos = frame.parentPos;
        const auto own = entry.id != 0 ? children.constFind(entry.id) : children.cend();
        const bool hasChildren = own != children.cend();
        entry.kind = (frame.depth == 0 || hasChildren) ? u'a' : u'b';
        const qint32 depth = frame.depth;
        ordered.append(std::move(entry));
        if (hasChildren && depth < input.size())
            stack.append({&*own, 0, depth + 1, static_cast<qint32>(position + 1)});
    }
    return ordered;
}

bool WriteCategoryTreeFile(const QString& path, const QList<CategoryEntry>& categories)
{
    CacheFileWriter writer(path);
    for (const CategoryEntry& category : categories)
        writer.writeLine(QString(category.depth, u'\t') + category.name);
    return writer.commit();
}

QList<CategoryFeeClass> BuildCategoryFeeClassList(const QList<CategoryEntry>& categories)
{
    QHash<qint32, QList<qint32>> feeRows;
    for (const CategoryFeeRow& row : CategoryFeeTable())
        feeRows[row.categoryId].append(row.pricePerPiece);
    QHash<qint32, qsizetype> firstPosition;
    for (qsizetype i = categories.size() - 1; i >= 0; --i)
        firstPosition.insert(categories.at(i).id, i);

    QList<CategoryFeeClass> classes;
    for (const CategoryEntry& category : categories) {
        const CategoryEntry* current = &category;
        for (qsizetype hops = 0; hops <= categories.size(); ++hops) {
            const auto rows = feeRows.constFind(current->id);
            if (rows != feeRows.cend()) {
                for (const qint32 value : *rows)
                    classes.append({category.id, value});
                break;
            }
            const auto parent
                = current->parentId != 0 ? firstPosition.constFind(current->parentId) : firstPosition.cend();
            if (parent == firstPosition.cend())
                break;
            current = &categories.at(*parent);
        }
    }
    return classes;
}

} // namespace bq
