/*
 * Names the reference-data cache files inside the application's data folder and turns a file's
 * modification time into a decimal stamp.
 */
#include "refdata/ReferenceCacheFiles.h"

#include "core/AppFolders.h"

#include <QFileInfo>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace bq {

ReferenceCacheFiles::ReferenceCacheFiles(const AppFolders& folders)
    : categories(folders.dataFile(u"kategoria_ok.csv"_s))
    , categoryProperties(folders.dataFile(u"cat_spec_prop_cats.csv"_s))
    , properties(folders.dataFile(u"cat_spec_properties.csv"_s))
    , options(folders.dataFile(u"cat_spec_prop_options.csv"_s))
    , countries(folders.dataFile(u"country_ok.csv"_s))
    , regions(folders.dataFile(u"region_ok.csv"_s))
    , tree(folders.dataFile(u"katagoria.xsa"_s))
{
}

QString FileAgeStamp(const QString& path)
{
    const QDateTime local = QFileInfo(path).lastModified().toLocalTime();
    // The local wall-clock time counted as if it were UTC: seconds of the local calendar.
    const QDateTime wallClock(local.date(), local.time(), QTimeZone::utc());
    return QString::number(wallClock.toSecsSinceEpoch());
}

} // namespace bq
