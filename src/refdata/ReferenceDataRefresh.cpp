#include "refdata/ReferenceDataRefresh.h"

#include "core/DateTimeText.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "refdata/CacheFile.h"
#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"
#include "service/MarlioServerPort.h"

#include <QFile>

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

    versions serviceVersions;
    if (refreshCategories || checkCountriesRegions || !loadLists) {
        Result<VersionsAnswer> answer = m_port.getversions(0);
        if (!answer)
            return answer.error();
        if (answer->data)
            serviceVersions = *answer->data;
        m_lists.ServerToolVersion = serviceVersions.qor_version;
    }

    if (refreshCategories) {
        m_lists.CategoryList.clear();
        m_lists.ParentIdList.clear();
        m_lists.reindex();
        if (Status done = downloadCategoryFiles(); !done)
            return done;
    }

    ReferenceListLoader loader(m_files, m_lists);
    if (loadLists) {
        if (Status loaded = loader.loadCategoriesAndProperties(); !loaded)
            return loaded;
    }
    if (checkCountriesRegions) {
        if (Status done
            = downloadNumberedNames(m_files.countries, serviceVersions.countries, &MarlioServerPort::getcountries);
            !done)
            return done;
    }
    if (Status loaded = loader.loadCountries(); !loaded)
        return loaded;
    if (checkCountriesRegions) {
        if (Status done
            = downloadNumberedNames(m_files.regions, serviceVersions.regions, &MarlioServerPort::getregions);
            !done)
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

// The four category files describe one tree: both answers are fetched and checked before any file
// changes, and the files are replaced together, so a failure keeps the previous set whole.
Status ReferenceDataRefresh::downloadCategoryFiles()
{
    Result<CatSpecPropertiesAnswer> propertyAnswer = m_port.getcatspecproperties(1);
    if (!propertyAnswer)
        return propertyAnswer.error();
    Result<CategoriesAnswer> categoryAnswer = m_port.getcategories(1);
    if (!categoryAnswer)
        return categoryAnswer.error();

    CacheFileWriter properties(m_files.properties);
    CacheFileWriter options(m_files.options);
    for (const catspecpropresult& property : propertyAnswer->data) {
        properties.writeLine(QString::number(property.csp_id) + u';' + QuoteCacheText(property.cspd_desc) + u';'
                             + QString::number(property.csp_type) + u';' + QString::number(property.csp_feature));
        if (property.csp_type != 1)
            continue;
        for (const val_desc& option : property.val_desc)
            options.writeLine(QString::number(property.csp_id) + u';' + QString::number(option.option_id) + u';'
                              + QuoteCacheText(option.option_name));
    }
    CacheFileWriter categories(m_files.categories);
    CacheFileWriter categoryProperties(m_files.categoryProperties);
    bool anyCategory = false;
    for (const categoryresult& category : categoryAnswer->data) {
        if (category.category_description.isEmpty())
            continue;
        anyCategory = true;
        categories.writeLine(QString::number(category.category_id) + u';' + QString::number(category.category_parent_id)
                             + u';' + category.category_description);
        for (const csp_ids& property : category.csp_ids)
            categoryProperties.writeLine(QString::number(category.category_id) + u';'
                                         + QString::number(property.csp_id));
    }
    if (!anyCategory)
        return Error{u"A Marlio szolgáltatás üres kategóriafát küldött; a korábbi kategóriák maradnak érvényben."_s};

    const std::pair<CacheFileWriter*, const QString*> files[] = {{&properties, &m_files.properties},
                                                                 {&options, &m_files.options},
                                                                 {&categories, &m_files.categories},
                                                                 {&categoryProperties, &m_files.categoryProperties}};
    for (const auto& [writer, path] : files) {
        if (Status done = written(writer->prepare(), *path); !done)
            return done;
    }
    for (const auto& [writer, path] : files) {
        if (Status done = written(writer->commit(), *path); !done)
            return done;
    }
    return {};
}

Status ReferenceDataRefresh::downloadNumberedNames(const QString& path, const QString& versionStamp,
                                                   Result<ItemListAnswer> (MarlioServerPort::*fetch)(qint32))
{
    if (!cacheIsStale(path, versionStamp))
        return {};
    Result<ItemListAnswer> answer = (m_port.*fetch)(0);
    if (!answer)
        return answer.error();
    CacheFileWriter file(path);
    for (const item& entry : answer->data)
        file.writeLine(QString::number(entry.id) + u';' + entry.name_);
    return written(file.commit(), path);
}

Result<qint32> ReferenceDataRefresh::RefreshAfterLogin()
{
    if (Status done = RefreshReferenceData(false, false, false); !done)
        return done.error();
    return m_lists.ServerToolVersion;
}

} // namespace bq
