#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

namespace bq {

class MarlioServerPort;

// What the online check did: whether the marketplace cleaned the description (return code 0,
// the cleaned text stored) and whether the cleaning changed it.
struct OnlineCheckOutcome {
    bool cleaned = false;
    bool changed = false;
};

// The description of one listing row (`ProductDesc`) and the work file the HTML views show it
// from. Every store writes the row at once.
class ListingDescription final {
public:
    ListingDescription(QSqlDatabase database, QString workFile);

    const QString& workFile() const { return m_workFile; }

    // The row's description.
    Result<QString> stored(qint64 listingId) const;
    // Stores `text` as the row's description.
    Status store(qint64 listingId, const QString& text) const;

    // Writes the work file from the row's description (or `fallback` when that is empty) and
    // stores the description back in its stored form (see DescriptionFromDocument). The views
    // are reloaded by the caller.
    Status writeWorkFile(qint64 listingId, const QString& fallback) const;

    // Sends the row's description to the marketplace's check; with return code 0 the cleaned
    // text is stored. A failed call changes nothing.
    Result<OnlineCheckOutcome> checkOnline(MarlioServerPort& port, qint64 listingId) const;

private:
    QSqlDatabase m_database;
    QString m_workFile;
};

} // namespace bq
