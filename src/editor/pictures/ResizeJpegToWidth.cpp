/*
 * Narrows a JPEG to a width through JpegReencoder, either in memory or in place on disk. Before
 * the file on disk is rewritten, the earlier file is copied to a ".$$$" name.
 */
#include "editor/pictures/ResizeJpegToWidth.h"

#include "editor/pictures/JpegReencoder.h"
#include "editor/pictures/PictureFile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bq {

Result<QByteArray> ResizeJpegBytesToWidth(const QByteArray& jpeg, int width)
{
    QByteArray resized;
    const Result<bool> done = JpegReencoder().resizeToWidth(jpeg, width, resized);
    if (!done)
        return done.error();
    // A false result means no resize was needed, so the input bytes come back unchanged.
    if (!*done)
        return jpeg;
    resized.squeeze();
    return resized;
}

QString PreviousPictureFile(const QString& file)
{
    const QFileInfo info(file);
    // "photo.jpg" gives "photo.$$$"; a name without a suffix just gets ".$$$" appended.
    const QString stem = info.suffix().isEmpty() ? file : file.chopped(info.suffix().size() + 1);
    return stem + u".$$$"_s;
}

Status ResizeJpegToWidth(const QString& file, int width)
{
    Result<QByteArray> original = PictureFile::Read(file);
    if (!original)
        return original.error();
    QByteArray resized;
    const Result<bool> done = JpegReencoder().resizeToWidth(*original, width, resized);
    if (!done)
        return done.error();
    if (!*done)
        return {};

    const QString previous = PreviousPictureFile(file);
    const bool keepsPrevious = !QFileInfo::exists(previous) && QFile::copy(file, previous);
    Status written = PictureFile::Write(file, resized);
    // Only a copy made by this call is removed, so an older ".$$$" file survives a failed write.
    if (!written && keepsPrevious)
        QFile::remove(previous);
    return written;
}

} // namespace bq
