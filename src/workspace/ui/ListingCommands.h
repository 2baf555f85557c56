#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

class DataGrid;
class ListingDisplays;
class SoldItemsView;
class QWidget;

namespace bq {
class AppState;
}

// The commands on the selected listings: moves between the states, duplication, deletion,
// select all, and the two ways into the editor.
class ListingCommands final : public QObject {
    Q_OBJECT

public:
    ListingCommands(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, QWidget* mainWindow);

    // The clock of the pre-upload check (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    void moveToUpload();
    void moveToEditing();
    void duplicateSelected();
    void copyToEditing();
    void deleteSelected();
    void selectAll();
    void newListing();
    void editListing();
    // "Előnézet": the page of the first selected listing (else the first one, then selected) made
    // and shown; with an empty list the window shows the page of an earlier preview.
    void previewListing();
    // "Tömeges módosítás": the bulk modification window on the selected listings, which stay
    // selected after it.
    void bulkModify();

    // The picture check when a listing grid moves to another row.
    void checkMainPicture(DataGrid* grid, int row);

Q_SIGNALS:
    // A line for the status bar: what a command did.
    void statusChanged(const QString& text);

private:
    // The selected listings of `grid` with its focused row; empty after the notice.
    QList<qint64> selectedListings(DataGrid* grid);
    void duplicateFrom(DataGrid* source, bool alsoUploaded);
    // Opens the editor on the listing `id`; true when it was closed with OK.
    bool openEditor(qint64 id, bool newListing);

    bq::AppState& m_state;
    ListingDisplays& m_displays;
    SoldItemsView& m_sold;
    QWidget* m_mainWindow;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
