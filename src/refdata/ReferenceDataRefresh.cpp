#include "refdata/ReferenceDataRefresh.h"

#include "core/DateTimeText.h"
#include "core/RunAside.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "refdata/CacheFile.h"
#include "refdata/CategoryFileLines.h"
#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"
#include "service/MarlioCallBatch.h"
#include "service/MarlioServerPort.h"

#include <QFile>

#include <future>
#include <memory>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Status written(bool ok, const QString& path)
{
    if (ok)
        return {};
    return Error{u"A fájl nem írható: "_s + path};
}

// The cached file is fetched again when it is missing or older than the service's data.
bool cacheIsStale(const QString& path, const QString& versionStamp)
{
    return !QFile::exists(path) || FileAgeStamp(path) < versionStamp;
}

// The category lists as loading the category files gives them: told from the answer, or, when
// only the files can tell, read from their bytes once they are written.
Status LoadCategoryLists(std::shared_ptr<const QList<categoryresult>> answer, ReferenceListLoader& loader,
                         CacheFileWriter& tree, const std::shared_future<void>& linesWritten)
{
    std::optional<CategoryFileLines> lines = ReadBackCategoryFileLines(*answer);
    answer.reset();
    if (lines)
        return loader.loadCategories(lines->categories, std::move(lines->pairs), tree);
    linesWritten.wait();
    return loader.loadCategories(tree);
}

} // namespace

ReferenceDataRefresh::ReferenceDataRefresh(const AppFolders& folders, SettingsFile& settings, ReferenceLists& lists,
                                           MarlioServerPort& port)
    : m_files(folders), m_settings(settings), m_lists(lists), m_port(port)
{
}

Status ReferenceDataRefresh::RefreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists,
                                                  const QDateTime& now)
{
    for (const QString& path : {m_files.categories, m_files.properties, m_files.options, m_files.categoryProperties}) {
        if (!QFile::exists(path)) {
            refreshCategories = true;
            loadLists = true;
        }
    }

    Downloads downloads;
    downloads.versionsDue = refreshCategories || checkCountriesRegions || !loadLists;
    downloads.categoriesDue = refreshCategories;
    // A missing country or region cache is due whatever the versions say: it is asked for with
    // the versions, as the category lists are.
    downloads.countriesDue = checkCountriesRegions && !QFile::exists(m_files.countries);
    downloads.regionsDue = checkCountriesRegions && !QFile::exists(m_files.regions);
    if (refreshCategories) {
        m_lists.CategoryList.clear();
        m_lists.ParentIdList.clear();
        m_lists.reindex();
        if (loadLists)
            downloads.loadedLists = std::make_unique<ReferenceLists>();
    }
    fetch(downloads, true, downloads.countriesDue, downloads.regionsDue);

    versions serviceVersions;
    if (downloads.versionsDue) {
        if (!downloads.versionsFetched)
            return downloads.versionsFetched;
        if (downloads.versions.data)
            serviceVersions = *downloads.versions.data;
        m_lists.ServerToolVersion = serviceVersions.qor_version;
    }
    // A cache that is there is fetched again when it is older than the service's data.
    const bool countriesStale = checkCountriesRegions && !downloads.countriesDue
        && cacheIsStale(m_files.countries, serviceVersions.countries);
    const bool regionsStale
        = checkCountriesRegions && !downloads.regionsDue && cacheIsStale(m_files.regions, serviceVersions.regions);
    if (countriesStale || regionsStale) {
        downloads.countriesDue = downloads.countriesDue || countriesStale;
        downloads.regionsDue = downloads.regionsDue || regionsStale;
        fetch(downloads, false, countriesStale, regionsStale);
    }

    // Lists whose files this refresh writes are loaded from the bytes it writes, not read back
    // from the files; the others are read from their files.
    ReferenceListLoader loader(m_files, m_lists);
    if (refreshCategories) {
        if (Status done = writeCategoryFiles(downloads); !done)
            return done;
    } else if (loadLists) {
        if (Status loaded = loader.loadCategoriesAndProperties(); !loaded)
            return loaded;
    }
    if (downloads.countriesDue) {
        if (Status done = putInPlace(downloads.countriesFetched, downloads.countriesFile, loader); !done)
            return done;
    }
    if (Status loaded = loader.loadCountries(); !loaded)
        return loaded;
    if (downloads.regionsDue) {
        if (Status done = putInPlace(downloads.regionsFetched, downloads.regionsFile, loader); !done)
            return done;
    }
    if (loadLists) {
        if (Status loaded = loader.loadRegions(); !loaded)
            return loaded;
        if (m_loadDeliveryTemplates)
            m_loadDeliveryTemplates();
    }
    if (checkCountriesRegions)
        return m_settings.WriteSetting(u"LSD"_s, EncodeBase64Text(FormatDateTimeTextDropMidnight(now)));
    return {};
}

// Asks for the lists due at once: first the versions, the category lists and the lists whose cache
// is missing, then the lists whose cache turned out to be older than the versions. The files of
// the smaller lists are written and synced while the category answer is still being read; they
// are put in place only where the refresh did so before.
void ReferenceDataRefresh::fetch(Downloads& downloads, bool firstCalls, bool countries, bool regions)
{
    MarlioCallBatch batch(m_port);
    if (firstCalls && downloads.versionsDue)
        batch.getversions(0, downloads.versions, downloads.versionsFetched);
    if (firstCalls && downloads.categoriesDue) {
        downloads.propertiesFile.emplace(m_files.properties);
        downloads.optionsFile.emplace(m_files.options);
        batch.getcatspecproperties(1, downloads.properties, downloads.propertiesFetched,
                                   [this, &downloads] { preparePropertyFiles(downloads); });
        batch.getcategories(1, downloads.categories, downloads.categoriesFetched);
    }
    if (countries) {
        PreparedFile& file = downloads.countriesFile.emplace(m_files.countries);
        batch.getcountries(0, downloads.countries, downloads.countriesFetched,
                           [&file, &answer = downloads.countries] { prepareNumberedNames(file, answer); });
    }
    if (regions) {
        PreparedFile& file = downloads.regionsFile.emplace(m_files.regions);
        batch.getregions(0, downloads.regions, downloads.regionsFetched,
                         [&file, &answer = downloads.regions] { prepareNumberedNames(file, answer); });
    }
    batch.send();
}

// The property lists are loaded from the files' bytes at once, while the category answer is
// still being read.
void ReferenceDataRefresh::preparePropertyFiles(Downloads& downloads) const
{
    CacheFileWriter& properties = downloads.propertiesFile->writer;
    CacheFileWriter& options = downloads.optionsFile->writer;
    for (const catspecpropresult& property : downloads.properties.data) {
        properties.writeLine(QString::number(property.csp_id) + u';' + QuoteCacheText(property.cspd_desc) + u';'
                             + QString::number(property.csp_type) + u';' + QString::number(property.csp_feature));
        if (property.csp_type != 1)
            continue;
        for (const val_desc& option : property.val_desc)
            options.writeNumbersAndText({property.csp_id, option.option_id}, QuoteCacheText(option.option_name));
    }
    downloads.propertiesFile->prepared = properties.prepare();
    downloads.optionsFile->prepared = options.prepare();
    if (downloads.loadedLists) {
        ReferenceListLoader loader(m_files, *downloads.loadedLists);
        loader.takeBytesOf(properties);
        loader.takeBytesOf(options);
        downloads.propertiesLoaded = loader.loadProperties();
    }
}

void ReferenceDataRefresh::prepareNumberedNames(PreparedFile& file, const ItemListAnswer& answer)
{
    for (const item& entry : answer.data)
        file.writer.writeNumbersAndText({entry.id}, entry.name_);
    file.prepared = file.writer.prepare();
}

// The four category files describe one tree: both answers are checked before any file changes,
// and the files are replaced together, so a failure keeps the previous set whole. While their
// lines are written, go to the disk and into place, the category lists are loaded on a thread of
// their own (the property lists are loaded by then), which also prepares the tree file; the
// loaded lists and then the tree file take their places once the files are in place.
Status ReferenceDataRefresh::writeCategoryFiles(Downloads& downloads)
{
    if (!downloads.propertiesFetched)
        return downloads.propertiesFetched;
    if (!downloads.categoriesFetched)
        return downloads.categoriesFetched;
    if (downloads.loadedLists && !downloads.propertiesLoaded)
        return downloads.propertiesLoaded;

    // Shared with the loading, and let go by whichever is done with it last.
    auto answer = std::make_shared<const QList<categoryresult>>(std::move(downloads.categories.data));
    downloads.categories = {};
    CacheFileWriter categories(m_files.categories);
    CacheFileWriter categoryProperties(m_files.categoryProperties);
    CacheFileWriter tree(m_files.tree);
    std::optional<ReferenceListLoader> loader;
    std::promise<void> linesWritten;
    std::future<Status> loaded; // waited for on every way out: the loading uses the writers above
    if (downloads.loadedLists) {
        loader.emplace(m_files, *downloads.loadedLists);
        loaded = RunAside([answer, &loader, &tree, lines = linesWritten.get_future().share()]() mutable {
            return LoadCategoryLists(std::move(answer), *loader, tree, lines);
        });
    }
    const bool anyCategory = WriteCategoryFileLines(*answer, categories, categoryProperties);
    if (loader) {
        loader->takeBytesOf(categories);
        loader->takeBytesOf(categoryProperties);
    }
    linesWritten.set_value();
    answer.reset();
    downloads.properties = {};
    if (!anyCategory)
        return Error{u"A Marlio szolgáltatás üres kategóriafát küldött; a korábbi kategóriák maradnak érvényben."_s};

    PreparedFile& properties = *downloads.propertiesFile;
    PreparedFile& options = *downloads.optionsFile;
    const std::initializer_list<CacheFileWriter*> files{&properties.writer, &options.writer, &categories,
                                                        &categoryProperties};
    std::future<bool> pairsPrepared = RunAside([&categoryProperties] { return categoryProperties.prepare(); });
    const bool categoriesWritten = categories.prepare();
    const bool pairsWritten = pairsPrepared.get();
    if (Status done = written(properties.prepared, properties.writer.path()); !done)
        return done;
    if (Status done = written(options.prepared, options.writer.path()); !done)
        return done;
    if (Status done = written(categoriesWritten, m_files.categories); !done)
        return done;
    if (Status done = written(pairsWritten, m_files.categoryProperties); !done)
        return done;

    for (CacheFileWriter* writer : files) {
        if (Status done = written(writer->commit(), writer->path()); !done)
            return done;
    }
    if (!loader)
        return {};
    if (Status done = loaded.get(); !done)
        return done;
    m_lists.takeCategoriesAndProperties(std::move(*downloads.loadedLists));
    if (!tree.commit())
        return Error{u"A kategóriafa nem írható: "_s + m_files.tree};
    return {};
}

Status ReferenceDataRefresh::putInPlace(const Status& fetched, std::optional<PreparedFile>& file,
                                        ReferenceListLoader& loader)
{
    if (!fetched)
        return fetched;
    const bool done = file->prepared && file->writer.commit();
    if (done)
        loader.takeBytesOf(file->writer);
    const Status status = written(done, file->writer.path());
    file.reset();
    return status;
}

Result<qint32> ReferenceDataRefresh::RefreshAfterLogin()
{
    if (Status done = RefreshReferenceData(false, false, false); !done)
        return done.error();
    return m_lists.ServerToolVersion;
}

} // namespace bq
