#pragma once

#include "core/Result.h"
#include "refdata/ReferenceCacheFiles.h"
#include "service/MarlioOperations.h"

#include <QDateTime>

#include <functional>

namespace bq {

class AppFolders;
class MarlioServerPort;
class ReferenceLists;
class SettingsFile;

// Refreshes the reference-data caches from the marketplace service and loads them into the
// process-wide lists. Every cache file is written beside its name and put in place only when
// its answer is complete, so a failed call keeps the previous contents of every file.
class ReferenceDataRefresh final {
public:
    ReferenceDataRefresh(const AppFolders& folders, SettingsFile& settings, ReferenceLists& lists,
                         MarlioServerPort& port);

    // Loads the delivery templates from their files after the regions (a later step of loading).
    void setDeliveryTemplateLoader(std::function<void()> loader) { m_loadDeliveryTemplates = std::move(loader); }

    // The refresh with its three switches; `now` stamps the country and region check.
    Status RefreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists,
                                const QDateTime& now = QDateTime::currentDateTime());

    // The refresh after a login (no switch set); answers the program version the service announced.
    Result<qint32> RefreshAfterLogin();

    const ReferenceCacheFiles& files() const { return m_files; }

private:
    Status downloadCategoryFiles();
    // Countries or regions: fetched again when the cache is missing or older than the service's data.
    Status downloadNumberedNames(const QString& path, const QString& versionStamp,
                                 Result<ItemListAnswer> (MarlioServerPort::*fetch)(qint32));

    ReferenceCacheFiles m_files;
    SettingsFile& m_settings;
    ReferenceLists& m_lists;
    MarlioServerPort& m_port;
    std::function<void()> m_loadDeliveryTemplates;
};

} // namespace bq
