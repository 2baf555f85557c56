/*
 * Encodes a JPEG file again at a chosen quality through JpegReencoder, reading the whole source
 * before writing so that source and target can be the same file.
 */
#include "editor/pictures/SetJPGCompression.h"

#include "editor/pictures/JpegReencoder.h"
#include "editor/pictures/PictureFile.h"

namespace bq {

Status SetJPGCompression(int quality, const QString& source, const QString& target)
{
    Result<QByteArray> original = PictureFile::Read(source);
    if (!original)
        return original.error();
    QByteArray encoded;
    if (Result<int> reencoded = JpegReencoder().reencode(*original, quality, encoded); !reencoded)
        return reencoded.error();
    return PictureFile::Write(target, encoded);
}

} // namespace bq
