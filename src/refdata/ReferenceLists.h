#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace bq {

// One category of the tree, in tree order.
struct CategoryEntry {
    qint32 id = 0;
    QString name;
    qint32 parentPos = 0; // 0 for top level, else 1 + the parent's line in the category cache
    qint32 parentId = 0;
    QChar kind = u'a'; // 'a': top level or has children; 'b': a leaf, the only kind a listing takes
    qint32 hasProperties = 0;
    QList<qint32> propertyIds;
    qint32 depth = 0;
};

struct PropertyOption {
    qint32 optionId = 0;
    QString optionText;
};

// One category-specific property definition.
struct CategoryPropertyDefinition {
    qint32 cspId = 0;
    QString description;
    qint32 propertyType = 0; // 1: the value is one of `options`
    qint32 feature = 0;
    QList<PropertyOption> options;
};

// A country or a region.
struct PlaceEntry {
    qint32 id = 0;
    QString name;
    qint32 code = 0;
};

struct CategoryFeeClass {
    qint32 categoryId = 0;
    qint32 value = 0;
};

// The process-wide reference lists, replaced whole by each loading refresh, with their lookups.
class ReferenceLists final {
public:
    QList<CategoryEntry> CategoryList;
    QList<qint32> ParentIdList;
    QList<CategoryPropertyDefinition> PropertyDefinitionList;
    QList<PlaceEntry> CountryList;
    QList<PlaceEntry> RegionList;
    QList<CategoryFeeClass> CategoryFeeClassList;
    qint32 ServerToolVersion = 0;

    // The name of the first category with `id`; empty for 0 or an unknown id.
    QString CategoryName(qint32 id) const;
    // True for a known, non-zero id that no category has as its parent.
    bool IsSelectableCategory(qint32 id) const;
    bool CountryExists(qint32 id) const;
    bool RegionExists(qint32 id) const;
    // The first property definition with `cspId`, or nullptr.
    const CategoryPropertyDefinition* PropertyDefinition(qint32 cspId) const;

    // Rebuilds the lookup indexes; call after replacing the category or property lists.
    void reindex();
    // Takes the category and property lists of `loaded`, with their lookups and fee classes.
    void takeCategoriesAndProperties(ReferenceLists&& loaded);

private:
    QHash<qint32, qsizetype> m_categoryIndex; // id -> first position
    QSet<qint32> m_parentIds;
    QHash<qint32, qsizetype> m_propertyIndex;
};

} // namespace bq
