/*
 * Small text helpers: field splitting, a digit check, a bounded number parser shared by string and
 * byte views, MD5 and Base64 coding, UTF-8 writing and digit grouping. The Base64 text forms pass
 * through the 8-bit text file coding, so text round-trips the way the settings store it.
 */
#include "core/TextHelpers.h"

#include "core/Cp1250.h"

#include <QCryptographicHash>

namespace bq {

QStringList SplitFields(const QString& text, QChar separator)
{
    QStringList fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == separator) {
            fields.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // A trailing separator adds no empty last field: "a;b;" gives "a","b", "a;;b" keeps its empty
    // middle field, and empty text gives no fields.
    if (start < text.size())
        fields.append(text.mid(start));
    return fields;
}

bool IsDigitsOnly(QStringView text)
{
    // Empty text counts as digits only; callers that need a value check emptiness themselves.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

namespace {

int codeOf(QChar c)
{
    return c.unicode();
}

int codeOf(char c)
{
    return static_cast<uchar>(c);
}

template <typename View> std::optional<qint32> plainNumber(View text)
{
    const bool negative = !text.isEmpty() && codeOf(text.front()) == '-';
    if (negative)
        text = text.sliced(1);
    // At most nine digits keep value * 10 inside qint32, since 999999999 fits; "" and a lone "-"
    // give nullopt.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint32 value = 0;
    // "-12" has been sliced to "12": value becomes 1, then 12, and the result is -12.
    for (const auto c : text) {
        const int code = codeOf(c);
        if (code < '0' || code > '9')
            return std::nullopt;
        value = value * 10 + (code - '0');
    }
    return negative ? -value : value;
}

} // namespace

std::optional<qint32> PlainNumber(QStringView text)
{
    return plainNumber(text);
}

std::optional<qint32> PlainNumber(QByteArrayView text)
{
    return plainNumber(text);
}

QString Md5Hex(QByteArrayView bytes)
{
    // The 16-byte digest comes out as 32 lowercase hex characters.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString EncodeBase64(QByteArrayView bytes)
{
    // Padding is left out, so "a" encodes as "YQ", not "YQ==".
    return QString::fromLatin1(
        bytes.toByteArray().toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

namespace {

int base64Value(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

} // namespace

QByteArray DecodeBase64(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() * 3 / 4);
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\r' || c == u'\n')
            continue;
        const int value = base64Value(c);
        // Decoding stops at the first character outside the alphabet, "=" included, so padded and
        // unpadded input decode the same.
        if (value < 0)
            break;
        // Old bits shift out of the top of the buffer; only the lowest bits are ever read.
        buffer = (buffer << 6) | static_cast<quint32>(value);
        bits += 6;
        // A byte comes out once eight bits are gathered: "YQ" gives 12 bits, one byte "a", and the
        // 4 left over are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.append(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

QString EncodeBase64Text(const QString& text)
{
    return EncodeBase64(EncodeTextFileBytes(text));
}

QString DecodeBase64Text(QStringView base64)
{
    return DecodeTextFileBytes(DecodeBase64(base64));
}

char* WriteUtf8(char* out, char32_t code)
{
    // Writes 1 to 4 bytes by range: 0xE9 is below 0x800 and becomes C3 A9.
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    // Points one past the last byte written, so the length is found by subtraction.
    return out;
}

void AppendUtf8(QByteArray& out, char32_t code)
{
    // Four bytes hold the longest sequence WriteUtf8 writes.
    char bytes[4];
    out.append(bytes, WriteUtf8(bytes, code) - bytes);
}

QString GroupedDigits(qint64 number)
{
    // For 1234567 the digits get no-break spaces at 4, then 1, giving "1 234 567".
    QString digits = QString::number(number < 0 ? -number : number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'\u00A0');
    return number < 0 ? u'-' + digits : digits;
}

} // namespace bq
