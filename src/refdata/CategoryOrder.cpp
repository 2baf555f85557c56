#include "refdata/CategoryOrder.h"

#include "refdata/CacheFile.h"
#include "refdata/CategoryFeeTable.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace bq {

QList<CategoryEntry> BuildCategoryOrder(const QList<CategoryEntry>& input)
{
    // The children of every id in input order, as one run of (parent id, position) pairs, so that
    // each category is placed once instead of scanning the whole input per placed category.
    using Child = std::pair<qint32, qsizetype>;
    std::vector<Child> children;
    children.reserve(static_cast<std::size_t>(input.size()));
    for (qsizetype i = 0; i < input.size(); ++i)
        children.emplace_back(input.at(i).parentId, i);
    std::sort(children.begin(), children.end());
    const auto childrenOf = [&children](qint32 id) {
        return std::equal_range(children.cbegin(), children.cend(), Child{id, 0},
                                [](const Child& a, const Child& b) { return a.first < b.first; });
    };

    QList<CategoryEntry> ordered;
    ordered.reserve(input.size());
    struct Frame {
        std::vector<Child>::const_iterator next;
        std::vector<Child>::const_iterator end;
        qint32 depth;
        qint32 parentPos;
    };
    std::vector<Frame> stack;
    // Each entry of the input is placed once: ids repeated under their own id (a category given
    // twice as its own parent) would otherwise multiply the tree with every level.
    std::vector<bool> placed(static_cast<std::size_t>(input.size()), false);
    const auto [topFrom, topTo] = childrenOf(0);
    if (topFrom == topTo)
        return ordered;
    stack.push_back({topFrom, topTo, 0, 0});
    // A category whose parent chain loops back to itself is never reached from the top; the
    // depth limit guards against ids that are their own ancestors through the top level.
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.end) {
            stack.pop_back();
            continue;
        }
        const qsizetype position = (frame.next++)->second;
        if (placed[static_cast<std::size_t>(position)])
            continue;
        placed[static_cast<std::size_t>(position)] = true;
        CategoryEntry entry = input.at(position);
        entry.depth = frame.depth;
        entry.parentPos = frame.parentPos;
        const auto [ownFrom, ownTo]
            = entry.id != 0 ? childrenOf(entry.id) : std::pair{children.cend(), children.cend()};
        const bool hasChildren = ownFrom != ownTo;
        entry.kind = (frame.depth == 0 || hasChildren) ? u'a' : u'b';
        const qint32 depth = frame.depth;
        ordered.append(std::move(entry));
        if (hasChildren && depth < input.size())
            stack.push_back({ownFrom, ownTo, depth + 1, static_cast<qint32>(position + 1)});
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
