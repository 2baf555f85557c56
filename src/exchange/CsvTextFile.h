#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bq {

// The CSV exchange file as text lines, written in Windows-1250 with CR LF line ends, or as UTF-8
// with a byte-order mark when a text holds a character that Windows-1250 lacks (CsvRecordReader
// reads either form, decided per file).
namespace CsvTextFile {

// The bytes of a file built line by line, each line ended by CR LF: Windows-1250 while every
// character fits, from the first line that needs more on the whole file as UTF-8 with a mark.
class LineBytes final {
public:
    void appendLine(QStringView line);

    // Replaces `path` with the bytes; the old file stays whole until the new one is complete.
    Status save(const QString& path) const;

private:
    QByteArray m_bytes;
    bool m_utf8 = false;
};

// Replaces `path` with the lines, written as LineBytes does.
Status Write(const QString& path, const QStringList& lines);

} // namespace CsvTextFile

} // namespace bq
