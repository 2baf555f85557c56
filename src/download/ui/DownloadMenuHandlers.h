#pragma once

#include <QObject>

class DownloadFilterDialog;
class MainWindow;
class PriceComparisonDownloadDialog;

namespace bq {
class AppState;
class LoginView;
struct ListingDownloadRequest;
} // namespace bq

// The main window's downloads from the marketplace: the seller's listings (or, while the
// sold-items view is shown, the sold items) and the hidden price-comparison download.
class DownloadMenuHandlers final : public QObject {
    Q_OBJECT

public:
    DownloadMenuHandlers(bq::AppState& state, MainWindow& mainWindow, bq::LoginView& login,
                         DownloadFilterDialog& filterDialog, PriceComparisonDownloadDialog& priceComparisonDialog);

    // The listing download command: asks what to download (or whether to resume) and runs it.
    void DownloadAuctionClick();
    void DownloadSoldClick();
    // The hidden menu item: a user code and the listing download with the service's password.
    void downloadForPriceComparison();

private:
    // Opens an empty working copy when no listings database is open; false when that failed.
    bool ensureListingsOpen();
    void runListingDownload(const bq::ListingDownloadRequest& request);

    bq::AppState& m_state;
    MainWindow& m_main;
    bq::LoginView& m_login;
    DownloadFilterDialog& m_filter;
    PriceComparisonDownloadDialog& m_priceComparison;
};
