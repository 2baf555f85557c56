#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace bq {

// The lines of an 8-bit text file (Windows-1250, or UTF-8 where it is valid UTF-8), CR LF or LF
// ended; a missing file has no lines.
QStringList ReadTextFileLines(const QString& path);

// The text of such a file; a missing file is empty, one that exists but cannot be read is an
// error (so that nobody writes over what they could not read).
Result<QString> ReadTextFileText(const QString& path);

} // namespace bq
