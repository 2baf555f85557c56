#pragma once

#include "core/Result.h"
#include "refdata/ReferenceLists.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <future>
#include <utility>
#include <vector>

namespace bq {

class CacheFileRecords;
class CacheFileWriter;
struct ReferenceCacheFiles;

// Loads the reference lists from the cache files. A number field that is not a whole number
// stops the loading with an error; what was loaded before stays.
class ReferenceListLoader final {
public:
    using PropertyPairs = std::vector<std::pair<qint32, qint32>>; // category, property

    ReferenceListLoader(const ReferenceCacheFiles& files, ReferenceLists& lists);

    // The bytes a writer holds stand in for its file, which then need not be read back: the lists
    // are what loading the file gives.
    void takeBytesOf(const CacheFileWriter& writer);

    // Properties with their options, the category tree, the fee classes and the property ids of
    // the leaf categories; the tree file is rewritten from the tree.
    Status loadCategoriesAndProperties();
    // The same in two steps: the properties with their options, then the rest, with the tree
    // file only prepared in `tree`: its caller puts it in place with tree.commit(), which also
    // tells whether it could be written.
    Status loadProperties();
    Status loadCategories(CacheFileWriter& tree);
    // The same from what the category file and the pairs hold, line by line, when it is known
    // without reading them (see ReadBackCategoryFileLines).
    Status loadCategories(const QList<CategoryEntry>& categories, PropertyPairs pairs, CacheFileWriter& tree);
    Status loadCountries();
    Status loadRegions();

private:
    CacheFileRecords records(const QString& path) const;
    Result<QList<CategoryPropertyDefinition>> readProperties() const;
    Result<QList<CategoryEntry>> readCategoryTree() const;
    Result<PropertyPairs> readPropertyPairs() const;
    Status loadTreeAndProperties(bool withProperties, CacheFileWriter* preparedTree);
    Status loadCategoryTree(QList<CategoryEntry> ordered, std::future<Result<PropertyPairs>>& pairs,
                            CacheFileWriter* preparedTree);
    void attachPropertyIds(const PropertyPairs& pairs);
    Status loadNumberedNames(const QString& path, QList<PlaceEntry>& list) const;

    const ReferenceCacheFiles& m_files;
    ReferenceLists& m_lists;
    QHash<QString, QByteArray> m_written;
};

} // namespace bq
