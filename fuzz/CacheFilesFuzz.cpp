// libFuzzer target: the reference-data caches. The input is split at form feeds into the
// categories, category properties, properties, options, countries and regions files, which are
// then loaded as at start-up.
#include "core/AppFolders.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir base;
    static const bq::AppFolders folders(base.path(), base.filePath(u"docs"_s));
    static const bq::ReferenceCacheFiles files(folders);
    static const bool made = QDir().mkpath(folders.dataDir());
    if (!made)
        std::abort();

    const QList<QByteArray> parts
        = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\f');
    const QString paths[]
        = {files.categories, files.categoryProperties, files.properties, files.options, files.countries, files.regions};
    for (qsizetype k = 0; k < std::ssize(paths); ++k) {
        QFile file(paths[k]);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(parts.value(k));
    }
    bq::ReferenceLists lists;
    bq::ReferenceListLoader loader(files, lists);
    (void)loader.loadCategoriesAndProperties();
    (void)loader.loadCountries();
    (void)loader.loadRegions();
    return 0;
}
