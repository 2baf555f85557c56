#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace bq {

class DatabaseConnection;
class MarlioServerPort;
class SettingsFile;
class UserInteraction;
struct marlioproduct;

// What one listing download asks the marketplace for, and as whom.
struct ListingDownloadRequest {
    QString userName;
    QString passwordDigest;
    qint32 mask = 0;   // the sum of the listing kinds: 2 on sale, 4 with bids, 8 sold, 16 expired
    QString fromDate;  // empty, or the first start day in seconds since 1970 (local time)
    QString untilDate; // empty, or the last start day likewise
    qint32 startCursor = 1;
    // The seller's own download keeps where it broke off ("ERP"/"ERC" + user name) and says so;
    // the price-comparison download keeps nothing and reports a wrong user code.
    bool keepsResumePoint = true;
};

struct ListingDownloadOutcome {
    bool brokenOff = false;
    qint32 cursor = 0; // where the run stopped
    qint32 total = 0;  // the number of listings the marketplace announced
    int calls = 0;     // answered calls
    int stored = 0;
    int skipped = 0;           // already in the listings database (same product code)
    QList<qint32> failedCodes; // product codes whose row could not be stored
    bool refused = false;      // the marketplace refused the user name or password
};

// The seller's listings from the marketplace into the listings database, one per call: each
// becomes a new uploaded row with its pictures and category-specific values. Failed calls are
// asked again with the same cursor, up to 20 passes with a repeated cursor over the whole run;
// then the run breaks off and (for the seller's own download) keeps the cursor for the next one.
class ListingDownload final {
public:
    static constexpr int MaxAttempts = 20;

    ListingDownload(MarlioServerPort& port, DatabaseConnection& listings, SettingsFile& settings,
                    QString scratchPictureFile, UserInteraction& ui);

    // Runs the download, showing its progress and, at the end, the break-off message or the
    // listings that could not be stored.
    ListingDownloadOutcome run(const ListingDownloadRequest& request);

    // Called after each stored, skipped or failed product (tests and benchmarks watch the run).
    void setProductObserver(std::function<void(const ListingDownloadOutcome&)> observer)
    {
        m_observer = std::move(observer);
    }

private:
    enum class Stored { New, AlreadyThere, Failed };
    Stored storeProduct(const marlioproduct& product);
    void reportEnd(const ListingDownloadRequest& request, const ListingDownloadOutcome& outcome);

    MarlioServerPort& m_port;
    DatabaseConnection& m_listings;
    SettingsFile& m_settings;
    QString m_scratchPicture;
    UserInteraction& m_ui;
    std::function<void(const ListingDownloadOutcome&)> m_observer;
    QString m_lastStoreError;
};

} // namespace bq
