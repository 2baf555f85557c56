#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace bq {

// Splits at every `separator`; each separator ends a field, so empty fields between two
// separators are kept; the text after the last separator is a field only when it is not empty.
QStringList SplitFields(const QString& text, QChar separator);

// True when `text` consists of the characters 0-9 alone (an empty text counts as digits only;
// callers test for empty text first).
bool IsDigitsOnly(QStringView text);

// A whole number in the plain form the program and the service write ("-12", at most nine
// digits, nothing around them), or nothing: the other forms are left to QString's rules. Large
// answers and cache files hold hundreds of thousands of such numbers.
std::optional<qint32> PlainNumber(QStringView text);
std::optional<qint32> PlainNumber(QByteArrayView text);

// The 32-character lower-case hexadecimal MD5 digest of `bytes`.
QString Md5Hex(QByteArrayView bytes);

// Appends the UTF-8 form of the code point `code`.
void AppendUtf8(QByteArray& out, char32_t code);
// Writes the UTF-8 form of `code` (one to four bytes) at `out`; returns the end of what it wrote.
char* WriteUtf8(char* out, char32_t code);

// A whole number with a no-break space between its groups of three digits, as Hungarian writes
// it: "1 234 567", "-1 500".
QString GroupedDigits(qint64 number);

// Base64 of the standard alphabet without "=" padding and without line breaks.
QString EncodeBase64(QByteArrayView bytes);
// Decodes the form above: CR and LF are skipped, decoding stops at the first character outside
// the alphabet (a "=" included); a trailing incomplete group yields its whole bytes.
QByteArray DecodeBase64(QStringView text);

// Text values as the settings file stores them in Base64 (8-bit Windows-1250 text inside).
QString EncodeBase64Text(const QString& text);
QString DecodeBase64Text(QStringView base64);

} // namespace bq
