#pragma once

#include <QByteArray>
#include <QString>

namespace bq {

// The Central European Windows code page of the settings, cache and exchange files.
namespace Cp1250 {

QString decode(QByteArrayView bytes);
// Encodes `text`; a character the code page cannot hold becomes "?" and clears *lossless.
QByteArray encode(QStringView text, bool* lossless = nullptr);
// The same, appended to `out`.
void appendEncoded(QStringView text, QByteArray& out, bool* lossless = nullptr);
bool canEncode(QStringView text);

} // namespace Cp1250

// How an 8-bit text file's bytes are read: after a UTF-8 byte-order mark, or when they are valid
// UTF-8 with non-ASCII bytes, as UTF-8; anything else as Windows-1250.
enum class TextFileCoding { Utf8AfterMark, Utf8, Cp1250 };
TextFileCoding TextFileCodingOf(QByteArrayView bytes);

// The text of an 8-bit text file's bytes, read as TextFileCodingOf decides.
QString DecodeTextFileBytes(QByteArrayView bytes);

// Bytes to write for a text file: Windows-1250 when every character fits, otherwise UTF-8 with
// a byte-order mark, so that no character is lost and the readers above still understand it.
QByteArray EncodeTextFileBytes(QStringView text);

} // namespace bq
