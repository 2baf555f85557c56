/*
 * Builds one run's state in declaration order, so the settings open the folders' settings file and
 * the marketplace gets reference lists and bulk fields already constructed.
 */
#include "appstate/AppState.h"

namespace bq {

AppState::AppState(AppFolders appFolders, UserInteraction& interaction, const QString& serviceUrlOverride)
    : folders(std::move(appFolders))
    , settings(folders.settingsFile())
    , ui(interaction)
    , databases(folders, settings, interaction)
    , marketplace(folders, settings, refdata, bulkFields, interaction, serviceUrlOverride)
{
}

} // namespace bq
