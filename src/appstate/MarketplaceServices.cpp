/*
 * Wires the marketplace side of one run from a single resolved service configuration that yields
 * three ports: the login session talks through the login port, and the reference-data refresh
 * talks through the main port. The login flow asks the refresh to run after a successful login,
 * and the refresh calls back into this object to load delivery templates. Downloaded templates are
 * written to files first, then loaded from those files into the template list together with the
 * bulk field table. Failures are shown through the user interaction and also returned to the
 * caller.
 */
#include "appstate/MarketplaceServices.h"

#include "bulk/LoadDeliveryTemplates.h"
#include "core/MessageTable.h"
#include "core/SettingsFile.h"
#include "core/UserInteraction.h"
#include "service/ServiceConfig.h"

using namespace Qt::StringLiterals;

namespace bq {

// Members are built in header order, so the config exists before the ports and the ports exist
// before the session and the refresh dereference them.
MarketplaceServices::MarketplaceServices(const AppFolders& folders, SettingsFile& settings, ReferenceLists& lists,
                                         BulkFieldTable& bulkFields, UserInteraction& ui,
                                         const QString& serviceUrlOverride)
    : m_settings(settings)
    , m_bulkFields(bulkFields)
    , m_ui(ui)
    , m_config(ResolveServiceConfig(settings, serviceUrlOverride))
    , m_mainPort(MarlioServerPort::ForMainWindow(m_config))
    , m_loginPort(MarlioServerPort::ForLoginDialog(m_config))
    , m_editorPort(MarlioServerPort::ForEditor(m_config))
    , m_session(settings, *m_loginPort)
    , m_refresh(folders, settings, lists, *m_mainPort)
    , m_login(m_session, settings, ui, [this] { return m_refresh.RefreshAfterLogin(); })
    , m_deliveryFiles(folders)
{
    // Registered in the body so that the refresh loads templates through the same path a download
    // uses; a load failure is only shown, never returned.
    m_refresh.setDeliveryTemplateLoader([this] { loadDeliveryTemplates(); });
}

void MarketplaceServices::loadDeliveryTemplates()
{
    if (Status loaded = LoadDeliveryTemplates(m_deliveryFiles, m_deliveryTemplates, m_bulkFields); !loaded)
        m_ui.error(loaded.errorText());
}

Status MarketplaceServices::RefreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists)
{
    Status done = m_refresh.RefreshReferenceData(refreshCategories, checkCountriesRegions, loadLists);
    if (!done)
        m_ui.error(done.errorText());
    return done;
}

bool MarketplaceServices::EnsureLoggedIn(LoginView& view)
{
    // The state is read again after StartLogin because the seller may cancel the login or it may
    // fail.
    if (!m_session.state().loggedIn())
        m_login.StartLogin(view);
    return m_session.state().loggedIn();
}

bool MarketplaceServices::DownloadDeliveryTemplates(LoginView& view)
{
    if (!EnsureLoggedIn(view))
        return false;
    const SessionState& state = m_session.state();
    Result<GetdeliverytemplatesAnswer> answer = m_mainPort->getdeliverytemplates(state.userName, state.passwordDigest);
    if (!answer) {
        m_ui.error(answer.errorText());
        return false;
    }
    // Only return code 1 counts as a download; any other code shows the failure message but still
    // falls through to the closing message.
    const bool downloaded = answer->returncode == 1;
    if (downloaded) {
        const qsizetype count = answer->results.size();
        // Progress is shown only for two or more results, with maximum count - 1: for 5 results
        // the bar runs to 4 and is set to 4 once writing ends.
        if (count >= 2)
            m_ui.beginProgress(QString(), static_cast<int>(count - 1));
        Status written = m_deliveryFiles.write(answer->results);
        if (count >= 2) {
            m_ui.setProgress(static_cast<int>(count - 1));
            m_ui.endProgress();
        }
        if (!written) {
            m_ui.error(written.errorText());
            return false;
        }
        loadDeliveryTemplates();
    } else {
        m_ui.showMessage({UserInteraction::Icon::None, QString(), Messages().downloadAttemptFailed, {u"Ok"_s}});
    }
    // The closing text depends on whether any templates are loaded at all, not on this download;
    // the return value reports the download itself.
    const QString result
        = m_deliveryTemplates.isEmpty() ? Messages().noDeliveryTemplates : Messages().deliveryTemplatesDownloaded;
    m_ui.showMessage({UserInteraction::Icon::Information, u"Figyelem!"_s, result, {u"Ok"_s}});
    return downloaded;
}

} // namespace bq
