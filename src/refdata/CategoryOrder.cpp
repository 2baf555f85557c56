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
    WriteCategoryTreeLines(writer, categories);
    return writer.commit();
}

void WriteCategoryTreeLines(CacheFileWriter& writer, const QList<CategoryEntry>& categories)
{
    for (const CategoryEntry& category : categories)
        writer.writeLine(QString(category.depth, u'\t') + category.name);
}

QList<CategoryFeeClass> BuildCategoryFeeClassList(const QList<CategoryEntry>& categories)
{
    QHash<qint32, QList<qint32>> feeRows;
    for (const CategoryFeeRow& row : CategoryFeeTable())
        feeRows[row.categoryId].append(row.pricePerPiece);
    QHash<qint32, qsizetype> firstPosition;
    for (qsizetype i = categories.size() - 1; i >= 0; --i)
        firstPosition.insert(categories.at(i).id, i);

    // The position of the category whose fee rows each category takes: its own, else its nearest
    // ancestor's. Each walk up the tree ends at the first category already settled, so every
    // category is visited once; a walk that comes back to itself (a loop of parents) finds none.
    constexpr qsizetype Unsettled = -3;
    constexpr qsizetype OnThisWalk = -2;
    constexpr qsizetype NoRows = -1;
    std::vector<qsizetype> source(static_cast<size_t>(categories.size()), Unsettled);
    std::vector<qsizetype> walk;
    for (qsizetype start = 0; start < categories.size(); ++start) {
        qsizetype found = NoRows;
        for (qsizetype at = start;;) {
            const qsizetype known = source[static_cast<size_t>(at)];
            if (known != Unsettled) {
                found = known == OnThisWalk ? NoRows : known;
                break;
            }
            const CategoryEntry& category = categories.at(at);
            if (feeRows.contains(category.id)) {
                found = at;
                break;
            }
            source[static_cast<size_t>(at)] = OnThisWalk;
            walk.push_back(at);
            const auto parent
                = category.parentId != 0 ? firstPosition.constFind(category.parentId) : firstPosition.cend();
            if (parent == firstPosition.cend())
                break;
            at = *parent;
        }
        if (found >= 0)
            source[static_cast<size_t>(found)] = found;
        for (const qsizetype at : walk)
            source[static_cast<size_t>(at)] = found;
        walk.clear();
    }

    QList<CategoryFeeClass> classes;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const qsizetype from = source[static_cast<size_t>(i)];
        if (from < 0)
            continue;
        for (const qint32 value : feeRows.value(categories.at(from).id))
            classes.append({categories.at(i).id, value});
    }
    return classes;
}

} // namespace bq
