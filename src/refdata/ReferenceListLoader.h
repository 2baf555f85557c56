#pragma once

#include "core/Result.h"
#include "refdata/ReferenceLists.h"

namespace bq {

struct ReferenceCacheFiles;

// Loads the reference lists from the cache files. A number field that is not a whole number
// stops the loading with an error; what was loaded before stays.
class ReferenceListLoader final {
public:
    ReferenceListLoader(const ReferenceCacheFiles& files, ReferenceLists& lists);

    // Properties with their options, the category tree (also rewriting the tree file), the fee
    // classes and the property ids of the leaf categories.
    Status loadCategoriesAndProperties();
    Status loadCountries();
    Status loadRegions();

private:
    Status loadProperties();
    Status loadCategoryTree();
    Status attachPropertyIds();

    const ReferenceCacheFiles& m_files;
    ReferenceLists& m_lists;
};

} // namespace bq
