#pragma once

namespace bq {

// What the database-file operations tell the main window, which owns the grids and menus.
class DatabaseFilesListener {
public:
    virtual ~DatabaseFilesListener() = default;

    // A database is about to be closed: views on it must let go of their queries.
    virtual void listingsAboutToClose() { }
    virtual void soldAboutToClose() { }
    // The listings database is open on a (possibly new) file: mark the grids for refresh
    // (all six, or only the three of the current display mode) and re-run the active list.
    virtual void listingsReopened(bool allGrids) { (void)allGrids; }
    // The sold-items database is open on a (possibly new) file: re-caption its grid and
    // put its table into editing mode.
    virtual void soldReopened() { }
    // Before a listings file is opened: hide the search-result panel and enable the
    // "Szerkesztés" and "Aukciók" menus.
    virtual void listingsOpening() { }
    virtual void makeDefaultEnabledChanged(bool enabled) { (void)enabled; }
    virtual void saveAsEnabled() { }
};

} // namespace bq
