#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace bq {

// The CSV exchange file as text lines. Written in Windows-1250 with CR LF line ends, or as UTF-8
// with a byte-order mark when a text holds a character that Windows-1250 lacks; read in either
// form, decided per file.
namespace CsvTextFile {

// Larger files are not read: 10 000 listings with long descriptions take a few dozen megabytes.
inline constexpr qint64 MaxBytes = 512LL * 1024 * 1024;

// Replaces `path` with the lines; the old file stays whole until the new one is complete.
Status Write(const QString& path, const QStringList& lines);

// The lines of the file; CR LF, LF and CR each end a line.
Result<QStringList> Read(const QString& path);

} // namespace CsvTextFile

} // namespace bq
