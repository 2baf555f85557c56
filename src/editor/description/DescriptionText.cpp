/*
 * Text conversions for a listing's HTML description. It wraps the description as a document with
 * the ISO-8859-2 content-type head and takes the stored description back out of such a document.
 * It also encodes the document as ISO-8859-2 bytes for the work file, and compares a sent
 * description with its cleaned form.
 */
#include "editor/description/DescriptionText.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// ISO-8859-2 from 0xA0 to 0xFF; below 0xA0 it is the same as Unicode.
constexpr std::array<char16_t, 96> Latin2High = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD,
    0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9,
    0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A,
    0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Returns the byte for a code point in ISO-8859-2, or -1 when it has none. Code points below 0xA0
// are their own byte; the rest are looked up in Latin2High by linear search, where index i stands
// for byte 0xA0 + i.
int latin2Byte(char32_t c)
{
    if (c < 0xA0)
        return int(c);
    for (size_t i = 0; i < Latin2High.size(); ++i) {
        if (Latin2High[i] == c)
            return int(0xA0 + i);
    }
    return -1;
}

// Lower-cases the text and removes every double quote and carriage return, so texts differing only
// in these compare equal.
QString comparable(QStringView text)
{
    QString kept = text.toString().toLower();
    kept.remove(u'"');
    kept.remove(u'\r');
    return kept;
}

} // namespace

QString WrapDescription(const QString& text)
{
    const qsizetype headEnd = text.indexOf(u"</HEAD>"_s);
    if (headEnd < 0)
        return u"<HTML><HEAD>"_s + ContentTypeMeta + u"</HEAD><body>"_s + text + u"</body></HTML>"_s;
    if (text.contains(ContentTypeMeta))
        return text;
    QString wrapped = text;
    wrapped.insert(headEnd, ContentTypeMeta);
    return wrapped;
}

QString DescriptionFromDocument(const QString& document)
{
    const qsizetype body = document.indexOf(u"<BODY>"_s);
    if (body < 0)
        return document;
    // Skips the 6 characters of "<BODY>"; remove then drops every occurrence of the closing pair.
    QString inner = document.mid(body + 6);
    inner.remove(u"</BODY></HTML>"_s);
    inner.replace(u"<BR>"_s, u"<br />"_s);
    return inner;
}

QByteArray WorkFileBytes(QStringView document)
{
    QByteArray bytes;
    bytes.reserve(document.size());
    // Works on UCS-4 so that a character outside the BMP becomes one reference, not two for its
    // surrogates. Example: U+20AC has no ISO-8859-2 byte and is written "&#8364;".
    for (const char32_t c : document.toUcs4()) {
        if (const int byte = latin2Byte(c); byte >= 0)
            bytes.append(char(byte));
        else
            bytes.append("&#" + QByteArray::number(quint32(c)) + ';');
    }
    return bytes;
}

bool CleanedDescriptionDiffers(QStringView sent, QStringView cleaned)
{
    return comparable(sent) != comparable(cleaned);
}

} // namespace bq
