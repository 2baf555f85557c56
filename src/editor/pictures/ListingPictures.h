#pragma once

#include "core/Result.h"
#include "editor/pictures/RotatePicture.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace bq {

// The columns of the eight slots after deleting slot `slot` (1 to 8): the pictures after it move
// up one slot each until the first empty slot, and the last one moved (or the slot itself when
// the next slot is empty, or slot 8) is emptied.
QList<QByteArray> DeleteWithMovingUp(QList<QByteArray> columns, int slot);

// The eight pictures of one listing (slots 1 to 8, columns `MainPic`, `Smallpic1` …
// `Smallpic7`), as the editor's picture page and the command line handle them. Every change is
// stored in the row at once; a failure leaves the row as it was. The work files "seged5.jpg"
// (the picture being added, under the size limit) and "seged.jpg" (the thumbnail) lie in the
// data folder given.
class ListingPictures final {
public:
    ListingPictures(QSqlDatabase database, QString dataFolder);

    static bool ValidSlot(int slot) { return slot >= 1 && slot <= 8; }
    static QString Column(int slot);

    // The stored JPEG of a slot; empty for no picture.
    Result<QByteArray> stored(qint64 listingId, int slot) const;
    Result<QList<QByteArray>> storedAll(qint64 listingId) const;

    // Brings `file` under the size limit and stores the result byte for byte; a file that is no
    // usable JPEG gives "Nem megfelelő kép!" and stores nothing.
    Result<QByteArray> add(qint64 listingId, int slot, const QString& file) const;
    // Deletes the picture of a slot, moving the later ones up; one transaction.
    Status remove(qint64 listingId, int slot) const;
    // Turns the stored picture a quarter turn and stores it (quality 90).
    Result<QByteArray> rotate(qint64 listingId, int slot, Rotation rotation) const;
    // Stores the thumbnail of a picture file (a template's picture) in the slot.
    Result<QByteArray> storeThumbnailOf(qint64 listingId, int slot, const QString& file) const;
    // Writes the stored JPEG of a slot to `file`.
    Status save(qint64 listingId, int slot, const QString& file) const;

    // The thumbnail of a JPEG (width limit 295), written to "seged.jpg".
    Result<QByteArray> thumbnail(const QByteArray& jpeg) const;

private:
    Status store(qint64 listingId, int slot, const QByteArray& jpeg) const;

    QSqlDatabase m_database;
    QString m_dataFolder;
};

} // namespace bq
