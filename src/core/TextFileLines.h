#pragma once

#include <QString>
#include <QStringList>

namespace bq {

// The lines of an 8-bit text file (Windows-1250, or UTF-8 where it is valid UTF-8), CR LF or LF
// ended; a missing file has no lines.
QStringList ReadTextFileLines(const QString& path);

} // namespace bq
