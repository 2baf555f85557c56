#pragma once

#include "core/Result.h"
#include "editor/EditorValues.h"
#include "refdata/DeliveryTemplates.h"
#include "refdata/SelectedPropertyList.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace bq {

class ReferenceLists;
class WarrantyList;

// The width limit of the preview's picture thumbnails.
inline constexpr int PreviewThumbnailWidth = 300;

// One listing as the preview shows it: its row, its category-specific values and its pictures
// (JPEG bytes, the main picture first; empty for a slot without a picture).
struct PreviewListing {
    EditorValues values;
    SelectedPropertyList properties;
    QList<QByteArray> pictures;
};

// The lists the preview looks names up in.
struct PreviewLists {
    const ReferenceLists& refdata;
    const DeliveryTemplateList& deliveryTemplates;
    const WarrantyList& warranty;
};

// What the preview takes from the run: the logged-in user's name, the marketplace picture host,
// the time of the preview and the folder of the page, where the thumbnails are written.
struct PreviewContext {
    QString userName;
    QString imageBaseUrl;
    QDateTime now;
    QString pageFolder;
};

// Fills the placeholders of the template `document` for `listing`, step by step in a fixed order;
// a piece put in by one step may hold placeholders that later steps fill, and nothing put in is
// expanded twice. Plain-text values are HTML-escaped; the description is HTML and goes in as it
// is. The thumbnails "seged<slot>.jpg" are written into the page folder and named relative to
// it. A thumbnail that cannot be made stops the filling with the error.
Result<QString> FillPreview(QString document, const PreviewListing& listing, const PreviewLists& lists,
                            const PreviewContext& context);

} // namespace bq
