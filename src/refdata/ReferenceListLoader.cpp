#include "refdata/ReferenceListLoader.h"

#include "core/TextHelpers.h"
#include "refdata/CacheFile.h"
#include "refdata/CategoryOrder.h"
#include "refdata/ReferenceCacheFiles.h"

#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Reads the whole-number field `index` of `fields` (0 when the field is missing).
class NumberReader {
public:
    explicit NumberReader(const QString& path) : m_file(QFileInfo(path).fileName()) { }

    bool read(const QStringList& fields, qsizetype index, qint32* out)
    {
        if (index >= fields.size()) {
            *out = 0;
            return true;
        }
        bool ok = false;
        *out = fields.at(index).trimmed().toInt(&ok);
        if (!ok)
            m_error = u"Érvénytelen szám a(z) "_s + m_file + u" fájlban: '"_s + fields.at(index) + u"'"_s;
        return ok;
    }
    Status failure() const { return Error{m_error}; }

private:
    QString m_file;
    QString m_error;
};

QString fieldAt(const QStringList& fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

Status loadNumberedNames(const QString& path, QList<PlaceEntry>& list)
{
    list.clear();
    NumberReader numbers(path);
    for (const QString& line : ReadCacheFileLines(path)) {
        const QStringList fields = SplitFields(line, u';');
        PlaceEntry entry;
        if (!numbers.read(fields, 0, &entry.id))
            return numbers.failure();
        entry.name = fieldAt(fields, 1).trimmed();
        list.append(entry);
    }
    return {};
}

} // namespace

ReferenceListLoader::ReferenceListLoader(const ReferenceCacheFiles& files, ReferenceLists& lists)
    : m_files(files), m_lists(lists)
{
}

Status ReferenceListLoader::loadCategoriesAndProperties()
{
    if (Status loaded = loadProperties(); !loaded)
        return loaded;
    if (Status loaded = loadCategoryTree(); !loaded)
        return loaded;
    return attachPropertyIds();
}

Status ReferenceListLoader::loadProperties()
{
    QHash<qint32, QList<PropertyOption>> optionsByProperty;
    NumberReader optionNumbers(m_files.options);
    for (const QString& line : ReadCacheFileLines(m_files.options)) {
        const QStringList fields = SplitFields(line, u';');
        qint32 propertyId = 0;
        PropertyOption option;
        if (!optionNumbers.read(fields, 0, &propertyId) || !optionNumbers.read(fields, 1, &option.optionId))
            return optionNumbers.failure();
        option.optionText = StripFirstAndLast(fieldAt(fields, 2));
        optionsByProperty[propertyId].append(option);
    }

    m_lists.PropertyDefinitionList.clear();
    NumberReader numbers(m_files.properties);
    for (const QString& line : ReadCacheFileLines(m_files.properties)) {
        const QStringList fields = SplitFields(line, u';');
        CategoryPropertyDefinition property;
        if (!numbers.read(fields, 0, &property.cspId) || !numbers.read(fields, 2, &property.propertyType)
            || !numbers.read(fields, 3, &property.feature))
            return numbers.failure();
        property.description = StripFirstAndLast(fieldAt(fields, 1));
        if (property.propertyType == 1)
            property.options = optionsByProperty.value(property.cspId);
        m_lists.PropertyDefinitionList.append(property);
    }
    m_lists.reindex();
    return {};
}

Status ReferenceListLoader::loadCategoryTree()
{
    QList<CategoryEntry> read;
    NumberReader numbers(m_files.categories);
    for (const QString& line : ReadCacheFileLines(m_files.categories)) {
        const QStringList fields = SplitFields(line, u';');
        CategoryEntry category;
        if (!numbers.read(fields, 0, &category.id) || !numbers.read(fields, 1, &category.parentId))
            return numbers.failure();
        category.name = fieldAt(fields, 2).trimmed();
        read.append(category);
    }
    m_lists.CategoryList = BuildCategoryOrder(read);
    m_lists.ParentIdList.clear();
    m_lists.ParentIdList.reserve(m_lists.CategoryList.size());
    for (const CategoryEntry& category : m_lists.CategoryList)
        m_lists.ParentIdList.append(category.parentId);
    m_lists.reindex();
    if (!WriteCategoryTreeFile(m_files.tree, m_lists.CategoryList))
        return Error{u"A kategóriafa nem írható: "_s + m_files.tree};
    m_lists.CategoryFeeClassList = BuildCategoryFeeClassList(m_lists.CategoryList);
    return {};
}

Status ReferenceListLoader::attachPropertyIds()
{
    QHash<qint32, QList<qint32>> propertiesByCategory;
    NumberReader numbers(m_files.categoryProperties);
    for (const QString& line : ReadCacheFileLines(m_files.categoryProperties)) {
        const QStringList fields = SplitFields(line, u';');
        qint32 categoryId = 0;
        qint32 propertyId = 0;
        if (!numbers.read(fields, 0, &categoryId) || !numbers.read(fields, 1, &propertyId))
            return numbers.failure();
        propertiesByCategory[categoryId].append(propertyId);
    }
    QSet<qint32> parents(m_lists.ParentIdList.cbegin(), m_lists.ParentIdList.cend());
    for (CategoryEntry& category : m_lists.CategoryList) {
        category.propertyIds.clear();
        category.hasProperties = 0;
        if (parents.contains(category.id))
            continue;
        category.propertyIds = propertiesByCategory.value(category.id);
        category.hasProperties = category.propertyIds.isEmpty() ? 0 : 1;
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
