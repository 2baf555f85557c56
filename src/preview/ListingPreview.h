#pragma once

#include "core/Result.h"
#include "preview/PreviewFilling.h"

#include <QSqlDatabase>
#include <QString>

namespace bq {

// The preview of one listing: the shipped template filled with the listing's row, written as a
// page with its thumbnails beside it. Used alike by the preview window and the command line.
class ListingPreview final {
public:
    ListingPreview(QSqlDatabase database, PreviewLists lists);

    // The listing's row, category-specific values and pictures.
    Result<PreviewListing> ReadListing(qint64 listingId) const;

    // Reads `templateFile`, fills it for the listing and writes `pageFile` (the thumbnails go
    // into the page's folder). A failure leaves an earlier page as it was.
    Status MakePreview(qint64 listingId, const QString& templateFile, const QString& pageFile,
                       PreviewContext context) const;

private:
    QSqlDatabase m_database;
    PreviewLists m_lists;
};

// The template's text lines joined without any separator; a missing or oversized file is an
// error.
Result<QString> ReadPreviewTemplate(const QString& templateFile);

// Writes the page as one line ended by CR LF, replacing the earlier page whole.
Status WritePreviewPage(const QString& pageFile, const QString& document);

} // namespace bq
