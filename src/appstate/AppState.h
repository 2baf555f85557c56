#pragma once

#include "appstate/MarketplaceServices.h"
#include "bulk/BulkFieldTable.h"
#include "core/AppFolders.h"
#include "core/DatabaseFiles.h"
#include "core/SettingsFile.h"
#include "core/WarrantyList.h"
#include "refdata/ReferenceLists.h"

namespace bq {

class UserInteraction;

// The process-wide state of one run: folders, settings, the open databases and the lists built
// at start-up. Owned by the main window's module; every part of the program reaches it here.
class AppState final {
public:
    AppState(AppFolders folders, UserInteraction& ui, const QString& serviceUrlOverride = QString());

    AppFolders folders;
    SettingsFile settings;
    UserInteraction& ui;
    DatabaseFiles databases;
    WarrantyList warranty;
    ReferenceLists refdata;
    BulkFieldTable bulkFields;
    MarketplaceServices marketplace;
};

} // namespace bq
