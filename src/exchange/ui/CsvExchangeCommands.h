#pragma once

#include <QObject>

class ListingDisplays;
class SoldItemsView;
class QWidget;

namespace bq {
class AppState;
}

// The CSV commands of the main window: the export of the list shown (File › "Adatok
// exportálása CSV-be" and the toolbar's export button) and the import of listings (File ›
// "Adatok importálása CSV-ből" and the toolbar's import button).
class CsvExchangeCommands final : public QObject {
    Q_OBJECT

public:
    CsvExchangeCommands(bq::AppState& state, ListingDisplays& displays, SoldItemsView& sold, QWidget* mainWindow);

    // The list shown goes to a CSV file: the sold items in the sold-items view, else the
    // active tab's list or its search result.
    void exportCsv();
    // Listings from a CSV file into the emptied working copy of the listings database; the
    // faults in the error list window.
    void importCsv();

Q_SIGNALS:
    // The import changed the listings: the window shows the search frame and reloads every list.
    void listingsImported();

private:
    bq::AppState& m_state;
    ListingDisplays& m_displays;
    SoldItemsView& m_sold;
    QWidget* m_mainWindow;
};
