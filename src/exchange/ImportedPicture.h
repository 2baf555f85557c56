#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

namespace bq {

class UserInteraction;

// The widest picture an import stores; wider ones are narrowed to it.
inline constexpr int ImportedPictureWidth = 800;

// Reads the picture a CSV record names for one slot, as the JPEG bytes to store: the reference
// (one trailing blank dropped) is an existing file (a relative path counts from `csvFolder`) or
// an http or https address fetched into `helperFile`; the picture is brought under the size
// limit, narrowed to ImportedPictureWidth when wider and must decode as a JPEG. Empty bytes for
// an empty reference or "/*" (nothing to store); an error for any other reference that does not
// give a picture.
Result<QByteArray> LoadImportedPicture(QString reference, const QString& csvFolder, const QString& helperFile,
                                       UserInteraction& ui);

// The existing file a picture reference names, or an empty text.
QString ImportedPictureFile(const QString& reference, const QString& csvFolder);

} // namespace bq
