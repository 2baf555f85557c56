/*
 * Reads and writes whole files for the picture code, reporting failures as errors that name the
 * path in native form. Read refuses a file larger than MaxBytes before reading any of it. Write
 * goes through QSaveFile, so the target is replaced only when the commit completes.
 */
#include "editor/pictures/PictureFile.h"

#include "editor/pictures/JpegCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

Error PictureFile::UnreadableFile(const QString& path)
{
    return Error{u"A fájl nem olvasható: %1"_s.arg(QDir::toNativeSeparators(path))};
}

Error PictureFile::UnwritableFile(const QString& path)
{
    return Error{u"A fájl nem írható: %1"_s.arg(QDir::toNativeSeparators(path))};
}

Result<QByteArray> PictureFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UnreadableFile(path);
    // An oversized file gives the invalid-picture error, not the unreadable-file one.
    if (file.size() > MaxBytes)
        return JpegCodec::InvalidPicture();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return UnreadableFile(path);
    return bytes;
}

Status PictureFile::Write(const QString& path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    // The parent folder is created first, so a path into a folder that does not exist yet can
    // still be written.
    if (!QDir().mkpath(info.absolutePath()))
        return UnwritableFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return UnwritableFile(path);
    return {};
}

bool PictureFile::SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths resolve links and relative parts but exist only for existing files;
    // otherwise the absolute paths are compared.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace bq
