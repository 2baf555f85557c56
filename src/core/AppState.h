#pragma once

#include "core/AppFolders.h"
#include "core/DatabaseFiles.h"
#include "core/SettingsFile.h"
#include "core/WarrantyList.h"

namespace bq {

class UserInteraction;

// The process-wide state of one run: folders, settings, the open databases and the lists built
// at start-up. Owned by the main window's module; every part of the program reaches it here.
class AppState final {
public:
    AppState(AppFolders folders, UserInteraction& ui);

    AppFolders folders;
    SettingsFile settings;
    UserInteraction& ui;
    DatabaseFiles databases;
    WarrantyList warranty;
    // The marketplace service address given on the command line (empty: from the settings).
    QString serviceUrlOverride;
};

} // namespace bq
