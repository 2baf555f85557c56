#pragma once

#include "core/Result.h"
#include "service/WireTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace sim {

struct SimUser {
    qint32 id = 0;
    QString login;
    QString passwordDigest; // MD5 hex of the password, as the protocol sends it
    qint32 feature = 0;
    bool disabled = false;
};

// One listing of a seller as the control address lists it.
struct SimListingLine {
    qint32 productId = 0;
    qint32 sellerId = 0; // the seller's own id the listing came with
    QString title;
};

// Which of a seller's listings a download asks for.
struct ListingFilter {
    qint32 userId = 0;
    qint32 stateMask = 0;  // sum of the listing states (2, 4, 8, 16)
    qint64 startFrom = -1; // seconds since 1970, -1: open
    qint64 startUntil = -1;
};

// The persistent state of marlio-sim: one SQLite file with users, reference data, delivery
// templates, listings with their pictures and property values, and sold items. Every statement
// binds its values.
class SimStore final {
public:
    enum ListingState { OnSale = 2, WithBids = 4, Sold = 8, Expired = 16 };

    SimStore();
    ~SimStore();
    SimStore(const SimStore&) = delete;
    SimStore& operator=(const SimStore&) = delete;

    bq::Status open(const QString& path);
    bool isEmpty() const;
    QSqlDatabase database() const;

    // A transaction that rolls back unless committed. Inside another one it joins it: the
    // outermost transaction commits or rolls back the whole.
    class Transaction {
    public:
        explicit Transaction(SimStore& store);
        ~Transaction();
        bool commit();

    private:
        SimStore& m_store;
        bool m_outermost;
        bool m_done = false;
    };

    QString setting(const QString& key, const QString& fallback = QString()) const;
    void setSetting(const QString& key, const QString& value);

    // Reference data
    std::optional<SimUser> userByLogin(const QString& login) const;
    bq::categoryresultlist categories() const;
    bq::catspecpropresultlist properties() const;
    bq::itemlist countries() const;
    bq::itemlist regions() const;
    bool isSelectableCategory(qint32 categoryId) const;
    QList<qint32> mandatoryProperties(qint32 categoryId) const;
    bool countryExists(qint32 id) const;
    bool regionExists(qint32 id) const;
    qint64 categoryCount() const;

    // Delivery templates (texts stored plain)
    bq::deliverytemplatelist deliveryTemplates(qint32 userId) const;
    bool ownsDeliveryTemplate(qint32 userId, qint32 templateId) const;

    // Listings: stores a listing (its product_id is the seller's local id, kept as tmpid) and
    // returns the marketplace product code given to it.
    std::optional<qint32> insertListing(qint32 userId, const bq::marlioproduct& product, ListingState state,
                                        qint64 startTime);
    qint64 countListings(const ListingFilter& filter) const;
    // The first listing of the filter whose product code is above `cursor`. Its pictures carry
    // no bytes and, in `picurl`, their position (the service makes the address from it).
    std::optional<bq::marlioproduct> nextListing(const ListingFilter& filter, qint32 cursor) const;
    qint64 listingCount(qint32 userId) const;
    QList<SimListingLine> listingLines(qint32 userId) const;
    QByteArray picture(qint32 productId, qint32 position) const;

    // Sold items of a seller ended at or after `endedFrom` (seconds since 1970).
    bool insertSoldItem(qint32 sellerId, const bq::soldproduct& item, qint64 endTime);
    qint64 countSold(qint32 sellerId, qint64 endedFrom) const;
    // The first sold item above `cursor`; texts plain, end date as its time.
    std::optional<std::pair<bq::soldproduct, qint64>> nextSold(qint32 sellerId, qint64 endedFrom, qint32 cursor) const;
    qint64 soldCount(qint32 sellerId) const;

private:
    bool createSchema();
    QString m_connectionName;
    int m_transactionDepth = 0;
};

} // namespace sim
