/*
 * Reads and writes a listing's ProductDesc column and keeps the HTML work file in step with it.
 * writeWorkFile reads the stored description, wraps it, writes the file and stores the unwrapped
 * form back. checkOnline sends the stored text to the marketplace's check and stores the cleaned
 * text when the return code is 0. Each database step reports a query failure as an Error, and a
 * missing row as a separate Error.
 */
#include "editor/description/ListingDescription.h"

#include "editor/description/DescriptionText.h"
#include "service/MarlioServerPort.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Error queryError(const QSqlQuery& query)
{
    return Error{u"Adatbázis hiba: %1"_s.arg(query.lastError().text())};
}

Error missingListing(qint64 listingId)
{
    return Error{u"Nincs ilyen aukció: %1"_s.arg(listingId)};
}

// Creates the file's directory first. QSaveFile writes to a temporary file and replaces the target
// only on commit, so a failed or short write leaves the old work file in place.
Status writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Error{u"A munkafájl nem írható: %1"_s.arg(QDir::toNativeSeparators(path))};
    return {};
}

} // namespace

ListingDescription::ListingDescription(QSqlDatabase database, QString workFile)
    : m_database(std::move(database)), m_workFile(std::move(workFile))
{
}

Result<QString> ListingDescription::stored(qint64 listingId) const
{
    QSqlQuery query(m_database);
    query.prepare(u"SELECT ProductDesc FROM MarlioQor WHERE ID = ?"_s);
    query.addBindValue(listingId);
    if (!query.exec())
        return queryError(query);
    if (!query.next())
        return missingListing(listingId);
    return query.value(0).toString();
}

Status ListingDescription::store(qint64 listingId, const QString& text) const
{
    QSqlQuery update(m_database);
    update.prepare(u"UPDATE MarlioQor SET ProductDesc = ? WHERE ID = ?"_s);
    update.addBindValue(text);
    update.addBindValue(listingId);
    if (!update.exec())
        return queryError(update);
    // An UPDATE that matches no row still succeeds, so zero affected rows is reported as a missing
    // listing.
    if (update.numRowsAffected() < 1)
        return missingListing(listingId);
    return {};
}

Status ListingDescription::writeWorkFile(qint64 listingId, const QString& fallback) const
{
    const Result<QString> description = stored(listingId);
    if (!description)
        return description.error();
    // An empty stored description is replaced by `fallback` before wrapping.
    const QString document = WrapDescription(description->isEmpty() ? fallback : *description);
    if (Status written = writeFile(m_workFile, WorkFileBytes(document)); !written)
        return written;
    // The description is stored only after the file is written, so a failed write leaves the row
    // unchanged. What is stored is what DescriptionFromDocument takes from the wrapped document.
    return store(listingId, DescriptionFromDocument(document));
}

Result<OnlineCheckOutcome> ListingDescription::checkOnline(MarlioServerPort& port, qint64 listingId) const
{
    const Result<QString> sent = stored(listingId);
    if (!sent)
        return sent.error();
    const Result<CheckhtmlAnswer> answer = port.checkhtml(*sent);
    if (!answer)
        return answer.error();
    // A nonzero return code is no error: the outcome says nothing was cleaned, and the row is left
    // as it is.
    if (answer->returncode != 0)
        return OnlineCheckOutcome{};
    if (Status kept = store(listingId, answer->safehtml); !kept)
        return kept.error();
    // `changed` ignores differences in case, double quotes and carriage returns.
    return OnlineCheckOutcome{true, CleanedDescriptionDiffers(*sent, answer->safehtml)};
}

} // namespace bq
