/*
 * Fills the command line's cached lists from the reference cache files after creating the data
 * folder; each loader's result is discarded, so a failed load does not stop the command.
 */
#include "cli/CliCachedLists.h"

#include "cli/CliContext.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceListLoader.h"

#include <QDir>

void loadCachedLists(CliContext& context, CliCachedLists& cached)
{
    QDir().mkpath(context.folders.dataDir());
    const bq::ReferenceCacheFiles files(context.folders);
    bq::ReferenceListLoader loader(files, cached.refdata);
    (void)loader.loadCategoriesAndProperties();
    (void)loader.loadCountries();
    (void)loader.loadRegions();
    (void)bq::DeliveryTemplateFiles(context.folders).DeliveryTemplatesFromFile(cached.deliveryTemplates);
}
