#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace bq {

// Reading and writing the picture files: a file is never left half written. A write goes to a
// temporary file beside the target and replaces the target only when it is complete; missing
// folders are created.
class PictureFile final {
public:
    // Larger files are not read: no listing picture comes near this.
    static constexpr qint64 MaxBytes = 256LL * 1024 * 1024;

    static Result<QByteArray> Read(const QString& path);
    static Status Write(const QString& path, QByteArrayView bytes);
    static bool SameFile(const QString& a, const QString& b);

    static Error UnreadableFile(const QString& path);
    static Error UnwritableFile(const QString& path);
};

} // namespace bq
