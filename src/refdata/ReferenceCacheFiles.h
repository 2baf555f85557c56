#pragma once

#include <QString>

namespace bq {

class AppFolders;

// The reference-data caches and the tree file in the data folder.
struct ReferenceCacheFiles {
    explicit ReferenceCacheFiles(const AppFolders& folders);

    QString categories;         // kategoria_ok.csv
    QString categoryProperties; // cat_spec_prop_cats.csv
    QString properties;         // cat_spec_properties.csv
    QString options;            // cat_spec_prop_options.csv
    QString countries;          // country_ok.csv
    QString regions;            // region_ok.csv
    QString tree;               // katagoria.xsa
};

// The last-write time of a file in local time as whole seconds since 1970-01-01 00:00,
// as decimal text.
QString FileAgeStamp(const QString& path);

} // namespace bq
