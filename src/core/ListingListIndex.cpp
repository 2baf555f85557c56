#include "core/ListingListIndex.h"

#include "core/UserInteraction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

bool hasIndex(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"_s);
    query.addBindValue(QString::fromLatin1(ListingListIndexName));
    return query.exec() && query.next();
}

} // namespace

Status EnsureListingListIndex(const QSqlDatabase& db, UserInteraction& ui)
{
    if (hasIndex(db))
        return {};
    ui.setBusy(true);
    QSqlQuery create(db);
    const bool made
        = create.exec(u"CREATE INDEX IF NOT EXISTS "_s + QString::fromLatin1(ListingListIndexName)
                      + u" ON MarlioQor (Uploaded, ProductName, ID, ProductQt, Category, Country, region, Duration, "
                        u"ProductBidInc, ProductFixPrice, ProductMinPrice, ProductUpsetPrice, ProductReBidTime, "
                        u"ProductBidstartDate, Payment, Subtitle, Mistake)"_s);
    ui.setBusy(false);
    if (!made)
        return Error{create.lastError().text()};
    return {};
}

} // namespace bq
