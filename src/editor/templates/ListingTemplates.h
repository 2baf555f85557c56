#pragma once

#include "core/ListingCodes.h"
#include "core/Result.h"
#include "editor/EditorValues.h"
#include "editor/templates/TemplatePictureFolder.h"
#include "editor/templates/TemplateStore.h"
#include "refdata/SelectedPropertyList.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

namespace bq {

class ReferenceLists;

// What a listing gives a new template: its values as the editor reads them, its
// category-specific values and the stored JPEG bytes of its eight picture columns.
struct TemplateSource {
    EditorValues values;
    SelectedPropertyList properties;
    std::array<QByteArray, PictureSlots> pictures;
};

// A template read for a listing: the values after its fields, and what its fields bring for
// the listing's row (present only when the field was in the field string).
struct AppliedTemplate {
    EditorValues values;
    std::optional<QString> propertyText;
    std::array<std::optional<QString>, PictureSlots> pictureFiles;
};

// The pictures a template brings, at thumbnail size (empty: the slot keeps what it has), and the
// message of each picture file that is no readable JPEG.
struct TemplateThumbnails {
    std::array<QByteArray, PictureSlots> pictures;
    QStringList messages;
};

// The listing templates of one marketplace user: their rows and their picture files, as the
// template buttons, the template windows and the command line use them.
class ListingTemplates final {
public:
    // The text of a name the user already has.
    static QString DuplicateNameMessage();
    // Names longer than this are refused (the column's width).
    static constexpr qsizetype MaxNameLength = 100;

    ListingTemplates(QSqlDatabase database, int userId, TemplatePictureFolder pictures);

    const TemplateStore& store() const { return m_store; }

    // Saves `source` as a template called `name`: the pictures go to files of their own, the
    // description has every "?" written as "*/*/". A name the user already has is refused; on a
    // failure nothing is left behind.
    Result<qint64> Save(const QString& name, const TemplateSource& source) const;
    Status Rename(qint64 id, const QString& newName) const;
    // Removes the row and the picture files its field string names that lie inside the picture
    // folder and that no other template names.
    Status Delete(qint64 id) const;

    // Checks a name for a new template or a rename: empty text when it may be used.
    Result<QString> NameProblem(const QString& name) const;

private:
    TemplateStore m_store;
    TemplatePictureFolder m_pictures;
};

// The description as a template stores it ("?" as "*/*/") and back.
QString StoredTemplateDescription(const QString& description);
QString DescriptionOfStoredTemplate(const QString& stored);

// Reads `stored` onto `current` (the listing's values before), keeping the listing's id.
AppliedTemplate ApplyTemplate(const StoredTemplate& stored, const EditorValues& current);

// The template's picture files at thumbnail size, made through the work file `workFile`. A
// missing file leaves its slot empty without a message.
TemplateThumbnails TemplatePictureThumbnails(const AppliedTemplate& applied, const QString& workFile);

// Stores on the listing of `applied.values.listingId` what a template brings for its row at once:
// the category-specific values of field 29 that belong to the template's category, the title,
// subtitle and description, and the non-empty thumbnails. One transaction.
Status StoreTemplateOnListing(QSqlDatabase listings, const ReferenceLists& lists, const AppliedTemplate& applied,
                              const std::array<QByteArray, PictureSlots>& thumbnails);

} // namespace bq
