/*
 * Fills the shared reference lists (property definitions with their options, the category tree
 * with each leaf's property ids, fee classes, countries and regions) from semicolon-separated
 * cache files. Every reader goes through records(), which uses bytes handed over by takeBytesOf
 * for that path in place of the file on disk, so a caller that has just written a file passes the
 * writer's bytes before loading. Category loading writes the tree file and builds the fee classes
 * on other threads while parent ids and property ids are filled here; a number that does not parse
 * stops the read with an error.
 */
#include "refdata/ReferenceListLoader.h"

#include "core/RunAside.h"
#include "core/TextHelpers.h"
#include "refdata/CacheFile.h"
#include "refdata/CategoryOrder.h"
#include "refdata/ReferenceCacheFiles.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <future>
#include <vector>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Reads the whole-number field `index` of `fields` (0 when the field is missing).
class NumberReader {
public:
    // Only the file name goes into error texts.
    explicit NumberReader(const QString& path) : m_file(QFileInfo(path).fileName()) { }

    bool read(const CacheFileRecords& line, qsizetype index, qint32* out)
    {
        if (index >= line.fieldCount()) {
            *out = 0;
            return true;
        }
        // PlainNumber is tried first; only when it gives nothing is the field trimmed and parsed,
        // and the error text then shows the untrimmed field.
        if (const std::optional<qint32> plain = PlainNumber(line.field(index))) {
            *out = *plain;
            return true;
        }
        bool ok = false;
        *out = line.field(index).trimmed().toInt(&ok);
        if (!ok)
            m_error = u"Érvénytelen szám a(z) "_s + m_file + u" fájlban: '"_s + line.field(index).toString() + u"'"_s;
        return ok;
    }
    // The text of the last failed read; meaningful only after read returned false.
    Error failure() const { return Error{m_error}; }

private:
    QString m_file;
    QString m_error;
};

// The file lists a category's properties together, so it is mostly in order already; the stable
// sort keeps each category's properties in file order.
void OrderByCategory(ReferenceListLoader::PropertyPairs& pairs)
{
    const auto byCategory = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Pairs already in order skip the sort altogether.
    if (!std::is_sorted(pairs.cbegin(), pairs.cend(), byCategory))
        std::stable_sort(pairs.begin(), pairs.end(), byCategory);
}

} // namespace

ReferenceListLoader::ReferenceListLoader(const ReferenceCacheFiles& files, ReferenceLists& lists)
    : m_files(files), m_lists(lists)
{
}

void ReferenceListLoader::takeBytesOf(const CacheFileWriter& writer)
{
    // A second call for the same path replaces the bytes kept before.
    m_written.insert(writer.path(), writer.bytes());
}

CacheFileRecords ReferenceListLoader::records(const QString& path) const
{
    const auto written = m_written.constFind(path);
    // Handed-over bytes win over the file, so the loader sees what a refresh wrote even before
    // that file is in place.
    return written == m_written.cend() ? CacheFileRecords(path) : CacheFileRecords::FromBytes(*written);
}

Status ReferenceListLoader::loadCategoriesAndProperties()
{
    return loadTreeAndProperties(true, nullptr);
}

Status ReferenceListLoader::loadProperties()
{
    Result<QList<CategoryPropertyDefinition>> properties = readProperties();
    if (!properties)
        return properties.error();
    // The list is replaced only when the whole read succeeded; on a failure the earlier
    // definitions stay.
    m_lists.PropertyDefinitionList = std::move(properties).value();
    m_lists.reindex();
    return {};
}

Status ReferenceListLoader::loadCategories(CacheFileWriter& tree)
{
    return loadTreeAndProperties(false, &tree);
}

Status ReferenceListLoader::loadCategories(const QList<CategoryEntry>& categories, PropertyPairs pairs,
                                           CacheFileWriter& tree)
{
    OrderByCategory(pairs);
    // Pairs already in hand are wrapped in a ready future, so the tree loading takes them the same
    // way as pairs read aside.
    std::promise<Result<PropertyPairs>> given;
    given.set_value(std::move(pairs));
    std::future<Result<PropertyPairs>> read = given.get_future();
    return loadCategoryTree(BuildCategoryOrder(categories), read, &tree);
}

// The property pairs are read on a thread of their own while the properties and the tree are
// read here.
Status ReferenceListLoader::loadTreeAndProperties(bool withProperties, CacheFileWriter* preparedTree)
{
    std::future<Result<PropertyPairs>> pairs = RunAside([this] { return readPropertyPairs(); });
    if (withProperties) {
        // A failing property read returns before the tree is touched, leaving CategoryList as it
        // was.
        if (Status loaded = loadProperties(); !loaded)
            return loaded;
    }
    Result<QList<CategoryEntry>> tree = readCategoryTree();
    if (!tree)
        return tree.error();
    return loadCategoryTree(std::move(tree).value(), pairs, preparedTree);
}

// The tree file (in its place, or only prepared) and the fee classes are made on threads of their
// own, from the names and numbers of the tree, while this one fills in the property ids of its
// leaves.
Status ReferenceListLoader::loadCategoryTree(QList<CategoryEntry> ordered, std::future<Result<PropertyPairs>>& pairs,
                                             CacheFileWriter* preparedTree)
{
    // The new tree replaces the old one before the side tasks start, and both of them work on
    // m_lists.CategoryList by reference.
    m_lists.CategoryList = std::move(ordered);
    const QList<CategoryEntry>& categories = m_lists.CategoryList;
    std::future<bool> treeWritten = RunAside([this, &categories, preparedTree] {
        if (!preparedTree)
            return WriteCategoryTreeFile(m_files.tree, categories);
        WriteCategoryTreeLines(*preparedTree, categories);
        preparedTree->prepare(); // a failure shows when its caller puts the file in place
        return true;
    });
    std::future<QList<CategoryFeeClass>> feeClasses
        = RunAside([&categories] { return BuildCategoryFeeClassList(categories); });
    m_lists.ParentIdList.clear();
    // ParentIdList holds one parent id per category, at the same position as in CategoryList.
    m_lists.ParentIdList.reserve(categories.size());
    for (const CategoryEntry& category : categories)
        m_lists.ParentIdList.append(category.parentId);
    m_lists.reindex();
    // Even when reading the pairs failed, the tree write is waited for; a failed tree write is
    // reported first, otherwise the fee classes are stored before the pair error is returned.
    const Result<PropertyPairs> read = pairs.get();
    if (read)
        attachPropertyIds(*read);
    if (!treeWritten.get())
        return Error{u"A kategóriafa nem írható: "_s + m_files.tree};
    m_lists.CategoryFeeClassList = feeClasses.get();
    if (!read)
        return read.error();
    return {};
}

Result<QList<CategoryPropertyDefinition>> ReferenceListLoader::readProperties() const
{
    // Options are grouped by property id first, in file order, so each property takes its options
    // in one lookup whatever the order of the two files.
    QHash<qint32, QList<PropertyOption>> optionsByProperty;
    NumberReader optionNumbers(m_files.options);
    for (CacheFileRecords line = records(m_files.options); line.next();) {
        qint32 propertyId = 0;
        PropertyOption option;
        if (!optionNumbers.read(line, 0, &propertyId) || !optionNumbers.read(line, 1, &option.optionId))
            return optionNumbers.failure();
        option.optionText = StripFirstAndLast(line.field(2));
        optionsByProperty[propertyId].append(option);
    }

    QList<CategoryPropertyDefinition> definitions;
    NumberReader numbers(m_files.properties);
    for (CacheFileRecords line = records(m_files.properties); line.next();) {
        CategoryPropertyDefinition property;
        // Property lines are id;description;type;feature, and only type 1 takes options, so
        // options listed for any other property are read but dropped.
        if (!numbers.read(line, 0, &property.cspId) || !numbers.read(line, 2, &property.propertyType)
            || !numbers.read(line, 3, &property.feature))
            return numbers.failure();
        property.description = StripFirstAndLast(line.field(1));
        if (property.propertyType == 1)
            property.options = optionsByProperty.value(property.cspId);
        definitions.append(property);
    }
    return definitions;
}

Result<QList<CategoryEntry>> ReferenceListLoader::readCategoryTree() const
{
    QList<CategoryEntry> read;
    NumberReader numbers(m_files.categories);
    for (CacheFileRecords line = records(m_files.categories); line.next();) {
        CategoryEntry category;
        // Category lines are id;parentId;name; the name is trimmed, not passed through
        // StripFirstAndLast like the property texts.
        if (!numbers.read(line, 0, &category.id) || !numbers.read(line, 1, &category.parentId))
            return numbers.failure();
        category.name = line.field(2).trimmed().toString();
        read.append(std::move(category));
    }
    // The list comes back in BuildCategoryOrder's order, not in file order.
    return BuildCategoryOrder(read);
}

Result<ReferenceListLoader::PropertyPairs> ReferenceListLoader::readPropertyPairs() const
{
    PropertyPairs pairs;
    NumberReader numbers(m_files.categoryProperties);
    for (CacheFileRecords line = records(m_files.categoryProperties); line.next();) {
        std::pair<qint32, qint32> pair;
        // Pair lines are categoryId;propertyId; the sort afterwards puts each category's pairs
        // together, keeping file order.
        if (!numbers.read(line, 0, &pair.first) || !numbers.read(line, 1, &pair.second))
            return numbers.failure();
        pairs.push_back(pair);
    }
    OrderByCategory(pairs);
    return pairs;
}

// Each leaf gets its properties in the order of the file; a category that is a parent gets none.
// The categories are visited in the order of their ids, so that the parent ids and the pairs,
// both in that order, are each walked once.
void ReferenceListLoader::attachPropertyIds(const PropertyPairs& pairs)
{
    QList<CategoryEntry>& categories = m_lists.CategoryList;
    std::vector<qint32> parents(m_lists.ParentIdList.cbegin(), m_lists.ParentIdList.cend());
    // Sorted parent ids let the walk below tell whether an id is some category's parent by
    // advancing a single iterator.
    std::sort(parents.begin(), parents.end());
    std::vector<std::pair<qint32, qsizetype>> byId; // id, position
    byId.reserve(static_cast<size_t>(categories.size()));
    for (qsizetype position = 0; position < categories.size(); ++position)
        byId.emplace_back(categories.at(position).id, position);
    // Sorting (id, position) orders by id and ties by position, so ids are visited ascending while
    // each result is still written at the category's tree position.
    std::sort(byId.begin(), byId.end());

    auto parent = parents.cbegin();
    auto from = pairs.cbegin();
    // Example: pairs (5,a), (7,b), (7,c) and parent ids {0, 5}: category 5 is a parent and gets
    // nothing, category 7 takes b and c, and category 9 finds from == to and keeps none.
    for (const auto& [id, position] : byId) {
        CategoryEntry& category = categories[position];
        // Cleared first, so a parent, or a leaf with no pairs, ends with no ids and hasProperties
        // 0 even when it had some before.
        category.propertyIds.clear();
        category.hasProperties = 0;
        while (parent != parents.cend() && *parent < id)
            ++parent;
        if (parent != parents.cend() && *parent == id)
            continue;
        while (from != pairs.cend() && from->first < id)
            ++from;
        auto to = from; // a category listed twice gets the same properties twice
        while (to != pairs.cend() && to->first == id)
            ++to;
        if (from == to)
            continue;
        category.propertyIds.reserve(to - from);
        for (auto pair = from; pair != to; ++pair)
            category.propertyIds.append(pair->second);
        category.hasProperties = 1;
    }
}

Status ReferenceListLoader::loadNumberedNames(const QString& path, QList<PlaceEntry>& list) const
{
    // The list is emptied first, so a malformed line leaves only the entries before it.
    list.clear();
    NumberReader numbers(path);
    for (CacheFileRecords line = records(path); line.next();) {
        PlaceEntry entry;
        if (!numbers.read(line, 0, &entry.id))
            return numbers.failure();
        // Lines are id;name, with the name trimmed.
        entry.name = line.field(1).trimmed().toString();
        list.append(entry);
    }
    return {};
}

Status ReferenceListLoader::loadCountries()
{
    return loadNumberedNames(m_files.countries, m_lists.CountryList);
}

Status ReferenceListLoader::loadRegions()
{
    return loadNumberedNames(m_files.regions, m_lists.RegionList);
}

} // namespace bq
