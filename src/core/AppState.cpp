/*
 * Builds one run's state; members start in declaration order, so folders exist before settings and
 * databases use them.
 */
#include "core/AppState.h"

namespace bq {

AppState::AppState(AppFolders appFolders, UserInteraction& interaction)
    : folders(std::move(appFolders)),
      settings(folders.settingsFile()),
      ui(interaction),
      databases(folders, settings, interaction)
{
}

} // namespace bq
