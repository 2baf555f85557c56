/*
 * Runs the start-up steps when the main window is first shown. It reads the due checks from the
 * settings, then calls the window hooks in a fixed order between opening the default listings
 * database and the default sold database. The start-up notice is shown between those two steps
 * unless the seller has dismissed it for good. A first login is requested only when the refresh
 * interval is zero, and cancelling it ends the program before the toolbar and column steps run.
 */
#include "appstate/StartupSequence.h"

#include "appstate/AppState.h"
#include "core/AppVersion.h"
#include "core/MessageTable.h"
#include "core/StartupChoices.h"
#include "core/UserInteraction.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const auto kHideNoticeKey = u"displayStartupMessage"_s;
// The notice stays hidden only when the stored number equals this value; any other value,
// including the default 1 when the key is absent, shows it.
constexpr int kNoticeHidden = 7;

// CSV export is enabled only when a default file is set and it opens; otherwise a new listings
// database is created instead.
void openDefaultListings(AppState& state, StartupHooks& hooks)
{
    const QString file = state.databases.defaults().fileOf(DatabaseKind::Listings);
    if (!file.isEmpty() && state.databases.OpenFile(DatabaseKind::Listings, file))
        hooks.enableCsvExport();
    else
        state.databases.NewDatabase(DatabaseKind::Listings);
}

void openDefaultSold(AppState& state)
{
    const QString file = state.databases.defaults().fileOf(DatabaseKind::Sold);
    // Falls back to the working sold file when no default is set or the default does not open.
    if (file.isEmpty() || !state.databases.OpenFile(DatabaseKind::Sold, file))
        state.databases.OpenFile(DatabaseKind::Sold, state.folders.workingSoldFile());
}

} // namespace

void ShowStartupNotice(AppState& state)
{
    if (state.settings.ReadNumber(kHideNoticeKey, 1) == kNoticeHidden)
        return;
    const int answer = state.ui.showMessage({UserInteraction::Icon::Information,
                                             QString(ApplicationTitle),
                                             Messages().startupWebshopNotice,
                                             {u"Nem"_s, u"Ok"_s}});
    // Button 0 is "Nem", so only that answer stores the hidden value; "Ok" shows the notice again
    // at the next start.
    if (answer == 0) {
        if (Status kept = state.settings.WriteSetting(kHideNoticeKey, QString::number(kNoticeHidden)); !kept)
            state.ui.error(kept.errorText());
    }
}

StartupOutcome RunStartupSequence(AppState& state, StartupHooks& hooks, const QDateTime& now)
{
    hooks.showRefreshMessage();
    const StartupChoices choices = ReadStartupChoices(state.settings, now);
    hooks.applyOnlineCorrection(choices.onlineCorrection);
    // The update check of the original platform read an uninstaller entry from the system
    // registry and started it; there is no such registry here, so the step does nothing.
    hooks.refreshReferenceData(choices.refreshCategoriesDue, choices.checkCountriesRegionsDue, true);
    hooks.layoutPanels();
    openDefaultListings(state, hooks);
    hooks.switchToListingView();
    ShowStartupNotice(state);
    openDefaultSold(state);
    // Short-circuit: the login is asked for only with a zero interval, and a cancelled login skips
    // the remaining hooks.
    if (choices.refreshIntervalDays == 0 && !hooks.startLogin())
        return StartupOutcome::EndProgram;
    hooks.restoreMessageWindow();
    hooks.arrangeToolbar();
    hooks.applyColumnChoices();
    return StartupOutcome::Running;
}

} // namespace bq
