/*
 * Handles the eight picture slots of a listing on top of ListingPictureStore, which maps slots 1
 * to 8 onto picture columns. Each operation that takes a slot checks it first, either directly or
 * through stored, and then reads, transforms and writes through the private store. Adding a
 * picture and making a thumbnail use work files in the data folder. Removal reads all slots,
 * shifts them in memory and writes back only the slots that changed, inside one transaction.
 */
#include "editor/pictures/ListingPictures.h"

#include "core/ListingCodes.h"
#include "core/ScopedTransaction.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/ListingPictureStore.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/ResizePicture.h"
#include "editor/pictures/resizedfile1.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Error noSuchSlot(int slot)
{
    return Error{u"Nincs ilyen képhely: %1 (1–8)"_s.arg(slot)};
}

Error emptySlot(int slot)
{
    return Error{u"A(z) %1. képhelyen nincs kép."_s.arg(slot)};
}

} // namespace

// Example: with columns A, B, C, empty… and slot 1, k is 0. B moves to index 0 and C to index 1
// (lastMoved = 2), the loop stops at the empty index 3, and index 2 is cleared, giving B, C,
// empty…. An out-of-range slot returns the list unchanged. When the next slot is empty, or for
// slot 8, index k itself is cleared.
QList<QByteArray> DeleteWithMovingUp(QList<QByteArray> columns, int slot)
{
    const int k = slot - 1;
    if (k < 0 || k >= columns.size())
        return columns;
    int lastMoved = -1;
    for (int i = k + 1; i < columns.size(); ++i) {
        if (columns.at(i).isEmpty())
            break;
        columns[i - 1] = columns.at(i);
        lastMoved = i;
    }
    columns[lastMoved >= 0 ? lastMoved : k].clear();
    return columns;
}

ListingPictures::ListingPictures(QSqlDatabase database, QString dataFolder)
    : m_database(std::move(database)), m_dataFolder(std::move(dataFolder))
{
}

QString ListingPictures::Column(int slot)
{
    // Slot n maps to PictureColumns[n − 1]; an invalid slot gives an empty string.
    return ValidSlot(slot) ? QString(PictureColumns[slot - 1]) : QString();
}

Result<QByteArray> ListingPictures::stored(qint64 listingId, int slot) const
{
    if (!ValidSlot(slot))
        return noSuchSlot(slot);
    return ListingPictureStore(m_database).load(listingId, Column(slot));
}

Result<QList<QByteArray>> ListingPictures::storedAll(qint64 listingId) const
{
    QList<QByteArray> columns;
    // Index i of the result holds slot i + 1; the first failed read aborts the whole list.
    for (int slot = 1; slot <= PictureSlots; ++slot) {
        Result<QByteArray> jpeg = stored(listingId, slot);
        if (!jpeg)
            return jpeg.error();
        columns.append(*jpeg);
    }
    return columns;
}

Status ListingPictures::store(qint64 listingId, int slot, const QByteArray& jpeg) const
{
    if (!ValidSlot(slot))
        return noSuchSlot(slot);
    return ListingPictureStore(m_database).store(listingId, Column(slot), jpeg);
}

Result<QByteArray> ListingPictures::add(qint64 listingId, int slot, const QString& file) const
{
    if (!ValidSlot(slot))
        return noSuchSlot(slot);
    const QString fitted = QDir(m_dataFolder).filePath(u"seged5.jpg"_s);
    if (Status resized = ResizePicture(file, fitted); !resized)
        return resized.error();
    Result<QByteArray> jpeg = PictureFile::Read(fitted);
    if (!jpeg)
        return jpeg.error();
    // This is only a check. The decoded bitmap is discarded and the stored bytes are those read
    // from the work file, so a result that does not decode is never stored.
    if (Result<RgbBitmap> decoded = JpegCodec::Decode(*jpeg); !decoded)
        return decoded.error();
    if (Status kept = store(listingId, slot, *jpeg); !kept)
        return kept.error();
    return jpeg;
}

Status ListingPictures::remove(qint64 listingId, int slot) const
{
    if (!ValidSlot(slot))
        return noSuchSlot(slot);
    const Result<QList<QByteArray>> before = storedAll(listingId);
    if (!before)
        return before.error();
    const QList<QByteArray> after = DeleteWithMovingUp(*before, slot);
    ScopedTransaction transaction(m_database);
    // Only slots whose bytes differ are written. Deleting slot 2 from A, B, C, empty… rewrites
    // slots 2 and 3 and leaves the others untouched.
    for (int i = 0; i < PictureSlots; ++i) {
        if (after.at(i) == before->at(i))
            continue;
        if (Status kept = store(listingId, i + 1, after.at(i)); !kept)
            return kept;
    }
    // An earlier return skips this commit; only here are the changes committed.
    if (!transaction.commit())
        return Error{u"Adatbázis hiba: a törlés nem menthető."_s};
    return {};
}

Result<QByteArray> ListingPictures::rotate(qint64 listingId, int slot, Rotation rotation) const
{
    const Result<QByteArray> jpeg = stored(listingId, slot);
    if (!jpeg)
        return jpeg.error();
    // An empty slot is reported as an error rather than passed to the decoder.
    if (jpeg->isEmpty())
        return emptySlot(slot);
    Result<QByteArray> turned = RotateJpeg(*jpeg, rotation);
    if (!turned)
        return turned.error();
    if (Status kept = store(listingId, slot, *turned); !kept)
        return kept.error();
    return turned;
}

Result<QByteArray> ListingPictures::thumbnail(const QByteArray& jpeg) const
{
    return resizedfile(QDir(m_dataFolder).filePath(u"seged.jpg"_s), ThumbnailWidthLimit, jpeg);
}

Result<QByteArray> ListingPictures::storeThumbnailOf(qint64 listingId, int slot, const QString& file) const
{
    if (!ValidSlot(slot))
        return noSuchSlot(slot);
    // The file is read as it is; the thumbnail step decodes it and writes the work file
    // "seged.jpg" before the result is stored.
    const Result<QByteArray> jpeg = PictureFile::Read(file);
    if (!jpeg)
        return jpeg.error();
    Result<QByteArray> small = thumbnail(*jpeg);
    if (!small)
        return small.error();
    if (Status kept = store(listingId, slot, *small); !kept)
        return kept.error();
    return small;
}

Status ListingPictures::save(qint64 listingId, int slot, const QString& file) const
{
    const Result<QByteArray> jpeg = stored(listingId, slot);
    if (!jpeg)
        return jpeg.error();
    // This check makes saving an empty slot fail instead of writing an empty file.
    if (jpeg->isEmpty())
        return emptySlot(slot);
    return PictureFile::Write(file, *jpeg);
}

} // namespace bq
