/*
 * Turns a picture reference from an imported record into JPEG bytes. A local file, or the download
 * of a web address, is passed with the helper file to ResizePicture; the helper file is then read
 * back, narrowed when wider than ImportedPictureWidth and decoded once as a check. Each load
 * overwrites the helper file.
 */
#include "exchange/ImportedPicture.h"

#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureFile.h"
#include "editor/pictures/ReadJpegSize.h"
#include "editor/pictures/ResizeJpegToWidth.h"
#include "editor/pictures/ResizePicture.h"
#include "service/DownloadToFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

bool isWebAddress(const QString& reference)
{
    // Only the scheme prefix is checked, case-insensitively; such a reference is never looked up
    // as a file.
    return reference.startsWith(u"http://"_s, Qt::CaseInsensitive)
        || reference.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

Error notAPicture(const QString& reference)
{
    return Error{u"Nem kép: "_s + reference};
}

} // namespace

QString ImportedPictureFile(const QString& reference, const QString& csvFolder)
{
    if (reference.isEmpty() || isWebAddress(reference))
        return {};
    const QFileInfo file(QDir(csvFolder), reference);
    return file.isFile() ? file.absoluteFilePath() : QString();
}

Result<QByteArray> LoadImportedPicture(QString reference, const QString& csvFolder, const QString& helperFile,
                                       UserInteraction& ui)
{
    // Only one blank goes: "a.jpg  " is looked up as "a.jpg ".
    if (reference.endsWith(u' '))
        reference.chop(1);
    if (reference.isEmpty() || reference == u"/*"_s)
        return QByteArray();

    // A file reference wins; a reference that is neither a file nor an address fails before the
    // helper file is touched.
    if (const QString file = ImportedPictureFile(reference, csvFolder); !file.isEmpty()) {
        if (Status fitted = ResizePicture(file, helperFile); !fitted)
            return fitted.error();
    } else if (isWebAddress(reference)) {
        if (!DownloadToFile(reference, helperFile, ui))
            return notAPicture(reference);
        if (Status fitted = ResizePicture(helperFile, helperFile); !fitted)
            return fitted.error();
    } else {
        return notAPicture(reference);
    }

    Result<QByteArray> jpeg = PictureFile::Read(helperFile);
    if (!jpeg)
        return jpeg.error();
    const Result<QSize> size = ReadJpegSize(QByteArrayView(*jpeg));
    if (!size)
        return size.error();
    // E.g. a 1200-pixel-wide picture is narrowed to 800; a 640-wide one is stored as read.
    if (size->width() > ImportedPictureWidth) {
        Result<QByteArray> narrowed = ResizeJpegBytesToWidth(*jpeg, ImportedPictureWidth);
        if (!narrowed)
            return narrowed.error();
        jpeg = std::move(narrowed).value();
    }
    // The decoded bitmap is dropped; only success matters, and the bytes go back unchanged.
    if (Result<RgbBitmap> decoded = JpegCodec::Decode(*jpeg); !decoded)
        return decoded.error();
    return jpeg;
}

} // namespace bq
