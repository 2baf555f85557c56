/*
 * Builds the preview page of one stored listing. MakePreview reads the template, gathers the
 * listing's row, category-specific values and picture bytes from the database, fills the template
 * and writes the page, stopping at the first error. The database handle and name lists are held
 * for the object's life and used by every read. The template is checked before the listing is
 * read, and the page is written only after filling succeeds.
 */
#include "preview/ListingPreview.h"

#include "core/ListingCodes.h"
#include "core/TextFileLines.h"
#include "editor/ListingEditorStore.h"
#include "editor/pictures/ListingPictureStore.h"
#include "refdata/CategoryPropertyStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// A template is a page of HTML; anything far larger is not one.
constexpr qint64 kMaxTemplateBytes = 8LL * 1024 * 1024;

} // namespace

ListingPreview::ListingPreview(QSqlDatabase database, PreviewLists lists)
    : m_database(std::move(database)), m_lists(lists)
{
}

Result<PreviewListing> ListingPreview::ReadListing(qint64 listingId) const
{
    const Result<EditedListing> row = ListingEditorStore(m_database).GetAllDataFromTable(listingId);
    if (!row)
        return row.error();
    PreviewListing listing;
    listing.values = row->values;
    Result<SelectedPropertyList> properties = CategoryPropertyStore(m_database).GetCspFromTable(listingId);
    if (!properties)
        return properties.error();
    listing.properties = *properties;
    const ListingPictureStore pictures(m_database);
    // Pictures are appended in PictureColumns order, so the first column becomes slot 0, the main
    // picture; any load error aborts the whole read.
    for (const QLatin1StringView column : PictureColumns) {
        Result<QByteArray> picture = pictures.load(listingId, QString(column));
        if (!picture)
            return picture.error();
        listing.pictures.append(*picture);
    }
    return listing;
}

Status ListingPreview::MakePreview(qint64 listingId, const QString& templateFile, const QString& pageFile,
                                   PreviewContext context) const
{
    const Result<QString> document = ReadPreviewTemplate(templateFile);
    if (!document)
        return document.error();
    const Result<PreviewListing> listing = ReadListing(listingId);
    if (!listing)
        return listing.error();
    // The context is a by-value copy, so setting the folder where thumbnails are written does not
    // reach the caller.
    context.pageFolder = QFileInfo(pageFile).absolutePath();
    const Result<QString> filled = FillPreview(*document, *listing, m_lists, context);
    if (!filled)
        return filled.error();
    return WritePreviewPage(pageFile, *filled);
}

Result<QString> ReadPreviewTemplate(const QString& templateFile)
{
    const QFileInfo info(templateFile);
    if (!info.isFile())
        return Error{u"Hiányzik az előnézet sablonja: "_s + QDir::toNativeSeparators(templateFile)};
    if (info.size() > kMaxTemplateBytes)
        return Error{u"Az előnézet sablonja túl nagy: "_s + QDir::toNativeSeparators(templateFile)};
    return ReadTextFileLines(templateFile).join(QString());
}

Status WritePreviewPage(const QString& pageFile, const QString& document)
{
    // QSaveFile writes to a temporary file and replaces pageFile only on commit, so a failed open,
    // write or commit leaves the earlier page untouched.
    QSaveFile file(pageFile);
    if (!file.open(QIODevice::WriteOnly) || file.write((document + u"\r\n"_s).toUtf8()) < 0 || !file.commit())
        return Error{u"Az előnézet nem írható: "_s + QDir::toNativeSeparators(pageFile)};
    return {};
}

} // namespace bq
