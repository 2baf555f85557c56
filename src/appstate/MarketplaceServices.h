#pragma once

#include "core/Result.h"
#include "refdata/DeliveryTemplates.h"
#include "refdata/ReferenceDataRefresh.h"
#include "service/LoginFlow.h"
#include "service/LoginSession.h"
#include "service/MarlioServerPort.h"
#include "service/ServiceConfig.h"

#include <memory>

namespace bq {

class AppFolders;
class BulkFieldTable;
class ReferenceLists;
class SettingsFile;
class UserInteraction;

// Everything that talks to the marketplace for this run: the three connections, the login
// session, the reference-data refresh and the delivery templates.
class MarketplaceServices final {
public:
    MarketplaceServices(const AppFolders& folders, SettingsFile& settings, ReferenceLists& lists,
                        BulkFieldTable& bulkFields, UserInteraction& ui, const QString& serviceUrlOverride);

    MarlioServerPort& mainPort() { return *m_mainPort; }
    MarlioServerPort& loginPort() { return *m_loginPort; }
    MarlioServerPort& editorPort() { return *m_editorPort; }
    LoginSession& session() { return m_session; }
    LoginFlow& login() { return m_login; }
    ReferenceDataRefresh& refresh() { return m_refresh; }
    DeliveryTemplateList& deliveryTemplates() { return m_deliveryTemplates; }
    const DeliveryTemplateFiles& deliveryTemplateFiles() const { return m_deliveryFiles; }

    // The refresh with its three switches; a failure is shown to the user and returned.
    Status RefreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists);

    // Logs in first when nobody is; false when still nobody is logged in.
    bool EnsureLoggedIn(LoginView& view);

    // "Szállítási sablonok letöltése": downloads, stores and loads the seller's templates; false
    // when they could not be downloaded (the reason is shown).
    bool DownloadDeliveryTemplates(LoginView& view);

private:
    void loadDeliveryTemplates();

    SettingsFile& m_settings;
    BulkFieldTable& m_bulkFields;
    UserInteraction& m_ui;
    ServiceConfig m_config;
    std::unique_ptr<MarlioServerPort> m_mainPort;
    std::unique_ptr<MarlioServerPort> m_loginPort;
    std::unique_ptr<MarlioServerPort> m_editorPort;
    LoginSession m_session;
    ReferenceDataRefresh m_refresh;
    LoginFlow m_login;
    DeliveryTemplateFiles m_deliveryFiles;
    DeliveryTemplateList m_deliveryTemplates;
};

} // namespace bq
