/*
 * Ties a user's template rows to their picture files and carries a template's values onto a
 * listing. Saving checks the name, writes the pictures through TemplatePictureFolder, then inserts
 * the field string that WriteTemplateFields builds. Deleting removes the row first, then the files
 * that no remaining row names. Applying takes three calls in order: ApplyTemplate reads the stored
 * field string onto the editor's values, TemplatePictureThumbnails turns the named picture files
 * into thumbnail JPEGs, and StoreTemplateOnListing writes both to the listing's row.
 */
#include "editor/templates/ListingTemplates.h"

#include "core/MessageTable.h"
#include "core/ScopedTransaction.h"
#include "editor/ListingEditorStore.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ListingPictureStore.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/resizedfile1.h"
#include "editor/templates/TemplateFieldString.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/CategoryPropertyText.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const auto QuestionMark = u"?"_s;
const auto StoredQuestionMark = u"*/*/"_s;

// Collects the non-empty picture paths a field string names, and throws away the values
// ReadTemplateFields writes. A picture field that is present but empty gives no path.
QStringList pictureFilesOf(const QString& fieldString)
{
    EditorValues ignored;
    const TemplateFieldReading reading = ReadTemplateFields(fieldString, ignored);
    QStringList files;
    for (const std::optional<QString>& file : reading.pictureFiles) {
        if (file && !file->isEmpty())
            files.append(*file);
    }
    return files;
}

} // namespace

QString ListingTemplates::DuplicateNameMessage()
{
    return u"Ilyen nevű sablon már létezik!"_s;
}

ListingTemplates::ListingTemplates(QSqlDatabase database, int userId, TemplatePictureFolder pictures)
    : m_store(std::move(database), userId), m_pictures(std::move(pictures))
{
}

Result<QString> ListingTemplates::NameProblem(const QString& name) const
{
    if (name.size() > MaxNameLength)
        return u"A sablon neve legfeljebb %1 karakter lehet."_s.arg(MaxNameLength);
    // A failed lookup is passed on as the error, so a database failure is never mistaken for a
    // free name.
    const Result<bool> taken = m_store.NameTaken(name);
    if (!taken)
        return taken.error();
    return *taken ? DuplicateNameMessage() : QString();
}

Result<qint64> ListingTemplates::Save(const QString& name, const TemplateSource& source) const
{
    // The name is checked before any file is written, so a refused name leaves nothing on disk.
    const Result<QString> problem = NameProblem(name);
    if (!problem)
        return problem.error();
    if (!problem->isEmpty())
        return Error{*problem};
    // Pictures are written before the insert because the field string must hold their paths; empty
    // slots come back as empty paths.
    const Result<std::array<QString, PictureSlots>> files = m_pictures.WritePictures(name, source.pictures);
    if (!files)
        return files.error();
    TemplateFields fields{source.values, CSPValuesToText(source.properties), *files};
    const Result<qint64> inserted
        = m_store.Insert(name, {WriteTemplateFields(fields), StoredTemplateDescription(source.values.description)});
    // When the insert fails, the files just written are removed again; RemoveFiles skips the empty
    // paths.
    if (!inserted)
        m_pictures.RemoveFiles(QStringList(files->begin(), files->end()));
    return inserted;
}

Status ListingTemplates::Rename(qint64 id, const QString& newName) const
{
    const Result<QString> problem = NameProblem(newName);
    if (!problem)
        return problem.error();
    if (!problem->isEmpty())
        return Error{*problem};
    return m_store.Rename(id, newName);
}

Status ListingTemplates::Delete(qint64 id) const
{
    // A missing row, or a row of another user, counts as already deleted and returns success.
    const Result<std::optional<StoredTemplate>> stored = m_store.Stored(id);
    if (!stored)
        return stored.error();
    if (!*stored)
        return {};
    // The other rows' field strings are read before the delete, so a failure here leaves both the
    // row and its files as they were.
    const Result<QStringList> others = m_store.OtherFieldStrings(id);
    if (!others)
        return others.error();
    // The row goes before its files, so when deleting the row fails, every file stays in place.
    if (Status deleted = m_store.Delete(id); !deleted)
        return deleted;
    QStringList inUse;
    for (const QString& other : *others)
        inUse += pictureFilesOf(other);
    QStringList unused;
    // A file is kept when any other template names it, as PictureFile::SameFile decides.
    for (const QString& file : pictureFilesOf((*stored)->fieldString)) {
        const bool shared = std::any_of(inUse.begin(), inUse.end(),
                                        [&file](const QString& used) { return PictureFile::SameFile(used, file); });
        if (!shared)
            unused.append(file);
    }
    m_pictures.RemoveFiles(unused);
    return {};
}

QString StoredTemplateDescription(const QString& description)
{
    return QString(description).replace(QuestionMark, StoredQuestionMark);
}

QString DescriptionOfStoredTemplate(const QString& stored)
{
    return QString(stored).replace(StoredQuestionMark, QuestionMark);
}

AppliedTemplate ApplyTemplate(const StoredTemplate& stored, const EditorValues& current)
{
    AppliedTemplate applied;
    // Starting from `current` lets the fields a short field string lacks keep the listing's
    // values.
    applied.values = current;
    const TemplateFieldReading reading = ReadTemplateFields(stored.fieldString, applied.values);
    // The id is set back after reading, so the values always stay with the listing they came from.
    applied.values.listingId = current.listingId;
    // The description always comes from the template, even when its stored text is empty.
    applied.values.description = DescriptionOfStoredTemplate(stored.storedDescription);
    applied.propertyText = reading.propertyText;
    applied.pictureFiles = reading.pictureFiles;
    return applied;
}

TemplateThumbnails TemplatePictureThumbnails(const AppliedTemplate& applied, const QString& workFile)
{
    TemplateThumbnails thumbnails;
    for (int slot = 0; slot < PictureSlots; ++slot) {
        const std::optional<QString>& file = applied.pictureFiles.at(slot);
        // An absent, empty or non-existent path is skipped without a message; only a file that
        // cannot be read or resized adds one.
        if (!file || file->isEmpty() || !QFileInfo(*file).isFile())
            continue;
        const Result<QByteArray> jpeg = PictureFile::Read(*file);
        // Every slot writes its thumbnail through the same `workFile`, which the next slot
        // overwrites, so only the returned bytes are kept.
        const Result<QByteArray> thumbnail
            = jpeg ? resizedfile(workFile, ThumbnailWidthLimit, *jpeg) : Result<QByteArray>(jpeg.error());
        if (thumbnail)
            thumbnails.pictures[slot] = *thumbnail;
        else
            thumbnails.messages.append(Messages().editorPictureInvalid);
    }
    return thumbnails;
}

Status StoreTemplateOnListing(QSqlDatabase listings, const ReferenceLists& lists, const AppliedTemplate& applied,
                              const std::array<QByteArray, PictureSlots>& thumbnails)
{
    const EditorValues& v = applied.values;
    // Every failure below returns before the commit, so no change to the row is committed on that
    // path.
    ScopedTransaction transaction(listings);
    if (!transaction.started())
        return Error{listings.lastError().text()};
    // Category-specific values are stored only when the template had field 29; otherwise the
    // listing keeps its own.
    if (applied.propertyText) {
        if (Status saved
            = CategoryPropertyStore(listings).CheckSaveCSP(lists, v.listingId, v.categoryId, *applied.propertyText);
            !saved)
            return saved;
    }
    if (Status names = ListingEditorStore(listings).StoreNames(v.listingId, v.name, v.subtitle); !names)
        return names;
    QSqlQuery description(listings);
    description.prepare(u"UPDATE MarlioQor SET ProductDesc = ? WHERE ID = ?"_s);
    description.addBindValue(v.description);
    description.addBindValue(v.listingId);
    if (!description.exec())
        return Error{description.lastError().text()};
    const ListingPictureStore pictures(listings);
    for (int slot = 0; slot < PictureSlots; ++slot) {
        // An empty thumbnail leaves that picture column as it is.
        if (thumbnails.at(slot).isEmpty())
            continue;
        // PictureColumns gives the listing table's column for the slot.
        if (Status stored = pictures.store(v.listingId, QString(PictureColumns[slot]), thumbnails.at(slot)); !stored)
            return stored;
    }
    if (!transaction.commit())
        return Error{listings.lastError().text()};
    return {};
}

} // namespace bq
