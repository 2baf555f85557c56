#include "cli/CliListingIds.h"

#include "cli/CliContext.h"
#include "workspace/ListingLists.h"

using namespace Qt::StringLiterals;

std::optional<QList<qint64>> takeIds(CliContext& context)
{
    const QString text = context.takeOption(u"--ids"_s);
    QList<qint64> ids;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok || id <= 0)
            return std::nullopt;
        ids.append(id);
    }
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

bool allListingsExist(CliContext& context, const bq::DatabaseConnection& connection, const QList<qint64>& ids)
{
    const bq::Result<QList<qint64>> missing = bq::MissingListingIds(connection, ids);
    if (!missing) {
        context.fail(missing.errorText());
        return false;
    }
    if (missing->isEmpty())
        return true;
    QStringList numbers;
    for (const qint64 id : *missing)
        numbers.append(QString::number(id));
    context.fail(u"Nincs ilyen aukció: "_s + numbers.join(u", "_s));
    return false;
}
