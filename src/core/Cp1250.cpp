/*
 * Converts between Windows-1250 bytes and UTF-16 text through one table of the upper 128 byte
 * values. Decoding maps each byte through a 256-entry table built from it. Encoding looks
 * characters up in a 64K reverse table built on first use. The text-file helpers pick UTF-8 or the
 * code page by inspecting the bytes. Writing prefers the code page and falls back to UTF-8 with a
 * byte-order mark.
 */
#include "core/Cp1250.h"

#include <algorithm>
#include <array>

namespace bq {

namespace {

// Unicode code points of the bytes 0x80..0xFF; U+FFFD marks the five unassigned bytes.
constexpr std::array<char16_t, 128> kHighHalf
    = {0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
       0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
       0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
       0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
       0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
       0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
       0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
       0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
       0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
       0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// The byte of every UTF-16 code unit from 0x80 up; 0 where the code page has none.
const std::array<char, 0x10000>& reverseTable()
{
    // Built once, on the first call, as a function-local static. Unassigned bytes are skipped, so
    // U+FFFD never encodes back to a byte.
    static const std::array<char, 0x10000> table = [] {
        std::array<char, 0x10000> t{};
        for (int i = 0; i < 128; ++i) {
            if (kHighHalf[i] != 0xFFFD)
                t[kHighHalf[i]] = static_cast<char>(0x80 + i);
        }
        return t;
    }();
    return table;
}

bool encodeChar(QChar c, char* out)
{
    const char16_t u = c.unicode();
    // ASCII passes through before the lookup, so U+0000 still encodes, even though a 0 in the
    // table means "no byte".
    if (u < 0x80) {
        *out = static_cast<char>(u);
        return true;
    }
    const char byte = reverseTable()[u];
    // Every mapped byte is 0x80 or above, so 0 can only mean the character has no byte.
    if (byte == 0)
        return false;
    *out = byte;
    return true;
}

} // namespace

namespace Cp1250 {

QString decode(QByteArrayView bytes)
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = b < 0x80 ? char16_t(b) : kHighHalf[b - 0x80];
        return t;
    }();
    // One UTF-16 unit per byte, so the string is sized exactly and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = table[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray encode(QStringView text, bool* lossless)
{
    QByteArray bytes;
    appendEncoded(text, bytes, lossless);
    return bytes;
}

void appendEncoded(QStringView text, QByteArray& bytes, bool* lossless)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size());
    char* out = bytes.data() + at;
    bool all = true;
    for (const QChar c : text) {
        if (!encodeChar(c, out)) {
            *out = '?';
            all = false;
        }
        ++out;
    }
    // lossless is optional; with null, the caller gets only the bytes.
    if (lossless)
        *lossless = all;
}

bool canEncode(QStringView text)
{
    char out;
    for (const QChar c : text) {
        if (!encodeChar(c, &out))
            return false;
    }
    return true;
}

} // namespace Cp1250

TextFileCoding TextFileCodingOf(QByteArrayView bytes)
{
    // A byte-order mark decides first, whatever follows it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextFileCoding::Utf8AfterMark;
    const bool hasHighByte
        = std::any_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    // Pure ASCII reads the same either way and is reported as Cp1250. Bytes C3 A9 are valid UTF-8
    // and give Utf8; a lone E9 is not valid UTF-8 and gives Cp1250.
    return hasHighByte && bytes.isValidUtf8() ? TextFileCoding::Utf8 : TextFileCoding::Cp1250;
}

QString DecodeTextFileBytes(QByteArrayView bytes)
{
    switch (TextFileCodingOf(bytes)) {
    case TextFileCoding::Utf8AfterMark:
        // The three mark bytes are dropped before decoding.
        return QString::fromUtf8(bytes.sliced(3));
    case TextFileCoding::Utf8:
        return QString::fromUtf8(bytes);
    case TextFileCoding::Cp1250:
        break;
    }
    return Cp1250::decode(bytes);
}

QByteArray EncodeTextFileBytes(QStringView text)
{
    bool lossless = true;
    QByteArray bytes = Cp1250::encode(text, &lossless);
    if (lossless)
        return bytes;
    // For example, text holding an emoji cannot be encoded losslessly, so the '?' bytes are
    // discarded and the mark plus UTF-8 is written; TextFileCodingOf then reads it back as
    // Utf8AfterMark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace bq
