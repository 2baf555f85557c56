#pragma once

#include "core/Result.h"
#include "service/WireTypes.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace bq {

class DatabaseConnection;
class MarlioServerPort;
class SettingsFile;
class UserInteraction;

// The time of a user's last complete sold-items download, kept in the settings as "LUT" + user
// name: Base64 text of the date and time ("2030. 01. 01. 10:00:00").
class LastSoldDownloadTime final {
public:
    LastSoldDownloadTime(SettingsFile& settings, QString userName);

    // The stored time; nothing when there is none or it cannot be read.
    std::optional<QDateTime> read() const;
    void write(const QDateTime& time);
    // What the marketplace is asked for: whole seconds since 1970-01-01 00:00 of the stored
    // time counted in local time, 0 without one.
    qint64 sinceSeconds() const;

private:
    SettingsFile& m_settings;
    QString m_key;
};

// The delivery flag as the sold-items ledger writes it: 0 "Rugalmas", 1 "Eladó", else "Vevő".
QString ShippingCostText(qint32 deliveryFlag);
// The end date of a sold item from the year, month and day at the start of its "."-separated
// decoded text; nothing when those are not three numbers of a real date.
std::optional<QDate> SoldEndDate(const QString& decodedEndDate);

struct SoldDownloadOutcome {
    bool brokenOff = false;
    QString error; // why it broke off
    int calls = 0;
    int stored = 0;
    int skipped = 0; // already in the ledger (same product code)
    qint32 total = 0;
};

// The sold items of the logged-in seller from the marketplace into `QorSold`, one per call,
// never twice for the same product code. Only a download that ran to its end moves "LUT"
// forward, to the time it started; one that broke off keeps the old time, so the next download
// asks again for everything it may have missed.
class SoldItemsDownload final {
public:
    using Clock = std::function<QDateTime()>;

    SoldItemsDownload(
        MarlioServerPort& port, DatabaseConnection& sold, SettingsFile& settings, UserInteraction& ui,
        Clock clock = [] { return QDateTime::currentDateTime(); });

    // Runs the download and shows its final message.
    SoldDownloadOutcome run(const QString& userName, const QString& passwordDigest);

private:
    Status storeItem(const soldproduct& item, SoldDownloadOutcome& outcome);

    MarlioServerPort& m_port;
    DatabaseConnection& m_sold;
    SettingsFile& m_settings;
    UserInteraction& m_ui;
    Clock m_clock;
};

} // namespace bq
