/*
 * Adds the columns that a listings or sold-items main table lacks, all in one transaction. For a
 * listings file that lacked ProductFlag, it also folds the oldest layout's columns into flag bits.
 * UpgradeSchema compares the fixed column lists case-insensitively against the file's columns,
 * then notifies the user. It marks the interface busy while the ALTER statements and conversions
 * run, and reports the added names only after the commit succeeds.
 */
#include "core/SchemaUpgrade.h"

#include "core/DatabaseConnection.h"
#include "core/DatabaseTexts.h"
#include "core/ScopedTransaction.h"
#include "core/UserInteraction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

struct RequiredColumn {
    const char* name;
    const char* definition;
};

// Any of these missing from a listings table is added with its definition. ProductFlag being among
// the missing marks the file as the oldest layout.
constexpr RequiredColumn kListingColumns[] = {
    {"ProductDesc", "VARCHAR(4000)"},
    {"Subtitle", "VARCHAR(50)"},
    {"BestofferPercent", "INTEGER DEFAULT 0"},
    {"AddCategories", "VARCHAR(100)"},
    {"Warranty", "INTEGER DEFAULT 0"},
    {"ProductFlag", "INTEGER DEFAULT 0"},
    {"ProductID", "INTEGER DEFAULT 0"},
    {"ItemTemplate", "INTEGER DEFAULT 0"},
    {"ProductPlace", "VARCHAR(100)"},
    {"Smallpic4", "BLOB"},
    {"Smallpic5", "BLOB"},
    {"Smallpic6", "BLOB"},
    {"Smallpic7", "BLOB"},
};

constexpr RequiredColumn kSoldColumns[] = {
    {"Prodatfin", "DATE"},
};

// The conversions of the oldest layout: the old yes/no and letter columns become flag bits,
// the old payment bit set gives up its online-payment bit to the features.
struct Conversion {
    const char* sourceColumn;
    const char* change;
    const char* rows;
};

// Each step runs once, in this order, on the rows that match its condition. For example, a row
// with AdultFlag 'Y' and ProductType 'UJ' ends with ProductFlag 0+1+16 = 17. The Payment steps run
// in order too, so a Payment of 40 becomes 8 and adds 67108864 to Features, while a Payment of 0
// becomes 1.
constexpr Conversion kConversions[] = {
    {"AdultFlag", "ProductFlag = ProductFlag + 1", "AdultFlag = 'Y' OR AdultFlag = 'y'"},
    {"MinPriceFlag", "ProductFlag = ProductFlag + 2", "MinPriceFlag = 'Y' OR MinPriceFlag = 'y'"},
    {"ProductType", "ProductFlag = ProductFlag + 16", "ProductType = 'UJ' OR ProductType = 'uj'"},
    {"Shippingcost", "ProductFlag = ProductFlag + 4", "Shippingcost = 'V' OR Shippingcost = 'v'"},
    {"Shippingcost", "ProductFlag = ProductFlag + 8", "Shippingcost = 'C' OR Shippingcost = 'c'"},
    {"BestofferAutoApp", "ProductFlag = ProductFlag + 256", "BestofferAutoApp = 1"},
    {"Payment", "Payment = Payment - 32, Features = Features + 67108864", "Payment > 31"},
    {"Payment", "Payment = Payment + 1", "Payment <= 0"},
};

bool hasColumn(const QStringList& columns, const QString& name)
{
    return columns.contains(name, Qt::CaseInsensitive);
}

// Stops at the first failing statement and returns false, leaving the rollback to the caller's
// transaction. The table name MarlioQor is fixed here.
bool convertOldestLayout(QSqlQuery& query, const QStringList& columns)
{
    for (const Conversion& step : kConversions) {
        // A column the file never had has nothing to convert.
        if (!hasColumn(columns, QString::fromLatin1(step.sourceColumn)))
            continue;
        const QString sql = u"update MarlioQor set "_s + QString::fromLatin1(step.change) + u" where "_s
            + QString::fromLatin1(step.rows);
        if (!query.exec(sql))
            return false;
    }
    return true;
}

} // namespace

bool UpgradeSchema(DatabaseConnection& connection, DatabaseKind kind, UserInteraction& ui, QStringList* added)
{
    const bool listings = kind == DatabaseKind::Listings;
    const QString table = MainTableOf(kind);
    const QStringList columns = connection.columnNames(table);
    // An empty column list is treated as a failure rather than as nothing to add.
    if (columns.isEmpty())
        return false;

    QList<RequiredColumn> missing;
    const auto addMissing = [&](const auto& required) {
        for (const RequiredColumn& column : required) {
            if (!hasColumn(columns, QString::fromLatin1(column.name)))
                missing.append(column);
        }
    };
    // Kinds other than listings and sold have no required columns, so they return true just below.
    if (listings)
        addMissing(kListingColumns);
    else if (kind == DatabaseKind::Sold)
        addMissing(kSoldColumns);
    // When nothing is missing, it returns true without a notice or a transaction, and `added` is
    // left untouched.
    if (missing.isEmpty())
        return true;

    ui.notice(DatabaseTexts::upgradeNeeded());
    ui.setBusy(true);
    bool oldestLayout = false;
    ScopedTransaction transaction(connection.database());
    QSqlQuery query(connection.database());
    bool ok = transaction.started();
    for (const RequiredColumn& column : missing) {
        if (!ok)
            break;
        ok = query.exec(u"ALTER TABLE "_s + table + u" ADD COLUMN "_s + QString::fromLatin1(column.name) + u' '
                        + QString::fromLatin1(column.definition));
        // A missing ProductFlag means the file predates the flags. The conversions therefore run
        // only after all the columns, ProductFlag included, have been added.
        oldestLayout = oldestLayout || qstrcmp(column.name, "ProductFlag") == 0;
    }
    if (ok && listings && oldestLayout)
        ok = convertOldestLayout(query, columns);
    // A failure anywhere skips the commit, and the ScopedTransaction destructor then rolls back
    // every ALTER and update done so far.
    ok = ok && transaction.commit();
    ui.setBusy(false);
    if (!ok) {
        ui.notice(DatabaseTexts::upgradeFailed());
        return false;
    }
    if (added) {
        for (const RequiredColumn& column : missing)
            added->append(QString::fromLatin1(column.name));
    }
    return true;
}

} // namespace bq
