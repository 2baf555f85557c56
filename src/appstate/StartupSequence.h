#pragma once

#include <QDateTime>

namespace bq {

class AppState;

// The steps of the start-up sequence that belong to the windows or to later subsystems. The
// sequence calls them in order; each default does nothing.
class StartupHooks {
public:
    virtual ~StartupHooks() = default;
    virtual void showRefreshMessage() { }
    virtual void refreshReferenceData(bool refreshCategories, bool checkCountriesRegions, bool loadLists)
    {
        (void)refreshCategories;
        (void)checkCountriesRegions;
        (void)loadLists;
    }
    virtual void applyOnlineCorrection(bool on) { (void)on; }
    virtual void layoutPanels() { }
    virtual void enableCsvExport() { }
    virtual void switchToListingView() { }
    // The first login; false when the user cancelled it.
    virtual bool startLogin() { return true; }
    virtual void restoreMessageWindow() { }
    virtual void arrangeToolbar() { }
    virtual void applyColumnChoices() { }
};

enum class StartupOutcome { Running, EndProgram };

// Runs when the main window is first shown.
StartupOutcome RunStartupSequence(AppState& state, StartupHooks& hooks, const QDateTime& now);

// The start-up notice about exporting from the seller's own web shop; "Nem" stops it for good.
void ShowStartupNotice(AppState& state);

} // namespace bq
