/*
 * Scans a SOAP message as a pull parser, checking well-formedness and resolving namespace prefixes
 * while it hands out tokens as views into the document bytes. The first constructor transcodes a
 * non-UTF-8 document once, checks every byte sequence against UTF-8 and the XML character rules,
 * and skips the XML declaration. After that, next() looks at the byte under the cursor and hands
 * off to readText, readEndTag, readMarkup or readStartTag, each of which moves m_pos past what it
 * consumed. Open elements sit on a stack that remembers each element's outer namespace scope.
 * XmlNamespaceLog keeps declarations as backward-linked entries and is passed in by reference, so
 * the second constructor can scan a single element from a saved offset and scope. A failure
 * records its first message, moves the cursor to the end and makes every later next() return
 * Error.
 */
#include "service/XmlScanner.h"

#include "core/TextHelpers.h"
#include "service/MessageLimits.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Bytes that may start a name, and bytes that may continue one (every byte of a multi-byte
// character counts as a name character: the characters themselves are checked elsewhere).
struct NameBytes {
    // Indexed by byte value; an entry is true where that byte may begin a name.
    std::array<bool, 256> start{};
    std::array<bool, 256> inside{};
    // Runs at compile time for the constexpr object below, so each test in NameEnd is a single
    // table read.
    constexpr NameBytes()
    {
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
            start[c] = letter || c == '_' || c == ':';
            // Digits, '-' and '.' may continue a name but not begin one, so "a1" is a name and
            // "1a" is not.
            inside[c] = start[c] || (c >= '0' && c <= '9') || c == '-' || c == '.';
        }
    }
};
constexpr NameBytes Names;

// Tests for the four bytes that XML counts as white space.
bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// Returns end when only white space remains, and never reads at end.
const char* SkipSpace(const char* p, const char* end)
{
    while (p < end && IsSpace(*p))
        ++p;
    return p;
}

#if defined(__SSE2__)
// Which of sixteen bytes are equal to `c`, one bit each.
unsigned BytesEqual(__m128i bytes, char c)
{
    // _mm_cmpeq_epi8 sets each equal byte to 0xFF and movemask gathers the top bits, so bit i is
    // set when byte i equals c.
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}
#endif

// Returns p unchanged when no name starts there, which callers take as a missing name. Otherwise
// it returns the first byte that cannot continue the name.
const char* NameEnd(const char* p, const char* end)
{
    if (p >= end || !Names.start[static_cast<uchar>(*p)])
        return p;
    ++p;
    while (p < end && Names.inside[static_cast<uchar>(*p)])
        ++p;
    return p;
}

// Where the first colon of the name [begin, end) is, or -1; the name lies in a document that
// ends at `documentEnd`.
qsizetype ColonAt(const char* begin, const char* end, const char* documentEnd)
{
    const char* p = begin;
#if defined(__SSE2__)
    // Whole sixteen-byte blocks are loaded only while sixteen bytes remain in the document. A load
    // may pass the name's end, but never the document's end.
    for (; p < end && documentEnd - p >= 16; p += 16) {
        unsigned colons = BytesEqual(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), ':');
        // A block reaching past the name is masked to its first end - p bits. With end - p = 5 the
        // mask is 0b11111, so a colon after the name is ignored.
        if (end - p < 16)
            colons &= (1U << (end - p)) - 1;
        // countr_zero gives the lowest set bit, which is the block's first colon.
        if (colons != 0)
            return p - begin + std::countr_zero(colons);
    }
#else
    Q_UNUSED(documentEnd);
#endif
    // A name that ended inside the last full block was settled there. Only a tail shorter than a
    // block is left to ColonIn.
    if (p >= end)
        return -1;
    const qsizetype colon = ColonIn(QByteArrayView(p, end - p));
    // ColonIn's index counts from p, so the bytes already scanned are added back.
    return colon < 0 ? -1 : p - begin + colon;
}

const char* Find(const char* p, const char* end, QByteArrayView what)
{
    const qsizetype at = QByteArrayView(p, end - p).indexOf(what);
    return at < 0 ? nullptr : p + at;
}

// Whether `code` is a character XML 1.0 lets a document hold.
bool IsXmlChar(char32_t code)
{
    if (code < 0x20)
        return code == 0x9 || code == 0xA || code == 0xD;
    // Surrogate code points are not characters, so a UTF-8 encoding of one is rejected.
    if (code >= 0xD800 && code <= 0xDFFF)
        return false;
    return code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

// The first byte that is not part of a well-formed UTF-8 XML character, or nullptr.
const char* FirstBadCharacter(const char* p, const char* end)
{
    // Reads the bytes as unsigned, so tests such as b >= 0x80 pick out the high half.
    const auto* u = reinterpret_cast<const uchar*>(p);
    const auto* e = reinterpret_cast<const uchar*>(end);
    while (u < e) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at a time while no byte is high or a control character: as signed
        // bytes, the high ones are below 0x20 too.
        while (e - u >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
            if (_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20))) != 0)
                break;
            u += 16;
        }
#endif
        // Eight ASCII bytes at a time while no byte is high or a control character.
        while (e - u >= 8) {
            quint64 word;
            std::memcpy(&word, u, 8);
            constexpr quint64 high = 0x8080808080808080ULL;
            // For byte 0x0A, taking 0x20 wraps it to 0xEA, whose bit 7 is set while 0x0A's is
            // clear, so the test fires. For 'A' (0x41) the difference 0x21 has bit 7 clear and the
            // word passes.
            constexpr quint64 ones = 0x0101010101010101ULL;
            // A byte below 0x20 has a borrow out of bit 7 when 0x20 is taken from it.
            if ((word & high) != 0 || ((word - 0x20 * ones) & ~word & high) != 0)
                break;
            u += 8;
        }
        // The fast loops stop at the first block that holds a high or control byte. The
        // byte-by-byte code below then checks from the start of that block.
        if (u >= e)
            break;
        const uchar b = *u;
        if (b < 0x80) {
            if (b < 0x20 && b != 0x9 && b != 0xA && b != 0xD)
                return reinterpret_cast<const char*>(u);
            ++u;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // Lead bytes 0xC0 and 0xC1 could start only overlong two-byte forms, and 0xF5 and above
        // only code points past 0x10FFFF. They fall to the rejecting branch, as stray continuation
        // bytes do.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            // code starts with the lead byte's payload bits, and each continuation byte appends
            // six more.
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            code = b & 0x07;
        } else {
            return reinterpret_cast<const char*>(u);
        }
        // A sequence cut off by the end of the document is reported at its lead byte.
        if (e - u < length)
            return reinterpret_cast<const char*>(u);
        for (int i = 1; i < length; ++i) {
            if ((u[i] & 0xC0) != 0x80)
                return reinterpret_cast<const char*>(u);
            code = (code << 6) | (u[i] & 0x3F);
        }
        // Two-byte overlong forms were excluded by the lead-byte range. Three- and four-byte ones
        // show up as a code point that fits a shorter form; for example, E0 80 80 decodes to 0,
        // which is below 0x800.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || !IsXmlChar(code))
            return reinterpret_cast<const char*>(u);
        u += length;
    }
    return nullptr;
}

// The value of a character reference's digits, or 0 when it names no XML character.
char32_t CharacterReference(QByteArrayView digits)
{
    // A leading 'x' selects hexadecimal, as in "&#x41;". An uppercase 'X' does not, and fails the
    // digit check below.
    const bool hex = digits.startsWith('x');
    if (hex)
        digits = digits.sliced(1);
    // Eight digits at most keep code inside char32_t: eight hex digits reach at most 0xFFFFFFFF
    // and eight decimal ones 99999999, neither of which overflows.
    if (digits.isEmpty() || digits.size() > 8)
        return 0;
    char32_t code = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    // 0 is the failure value, so "&#0;" and "&#xD800;" both yield 0 and count as unknown
    // references.
    return IsXmlChar(code) && code != 0 ? code : 0;
}

// The character of the predefined entity `name`, or 0.
char PredefinedEntity(QByteArrayView name)
{
    // Only the five predefined entities are known, since a DOCTYPE that could define others is
    // rejected in readMarkup; 0 means unknown.
    if (name == "lt")
        return '<';
    if (name == "gt")
        return '>';
    if (name == "amp")
        return '&';
    if (name == "apos")
        return '\'';
    if (name == "quot")
        return '"';
    return 0;
}

// Replaces references and line ends of a checked text; in attribute values white space also
// becomes a space.
void Unescape(QByteArrayView raw, bool references, bool attribute, QByteArray& out)
{
    // Replacements never make the text longer: "&lt;" becomes one byte, CRLF one byte, and a
    // reference is always longer than its UTF-8 form. So raw.size() extra bytes suffice.
    out.reserve(out.size() + raw.size());
    const char* p = raw.data();
    const char* end = p + raw.size();
    while (p < end) {
        const char c = *p;
        // A CR or a CRLF pair becomes one line feed in text, or one space in an attribute, so
        // "a\r\nb" yields "a\nb".
        if (c == '\r') {
            out.append(attribute ? ' ' : '\n');
            p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
        } else if (attribute && (c == '\n' || c == '\t')) {
            out.append(' ');
            ++p;
        } else if (c == '&' && references) {
            const char* semicolon = static_cast<const char*>(std::memchr(p, ';', end - p));
            const QByteArrayView name(p + 1, semicolon - p - 1);
            if (name.startsWith('#'))
                AppendUtf8(out, CharacterReference(name.sliced(1)));
            else
                out.append(PredefinedEntity(name));
            p = semicolon + 1;
        } else {
            out.append(c);
            ++p;
        }
    }
}

// The encoding named by an XML declaration at the start of `document`, or an empty view.
QByteArrayView DeclaredEncoding(QByteArrayView document)
{
    // Requires "<?xml" followed by white space at the very start, so "<?xml-stylesheet" is not
    // taken for a declaration.
    if (!document.startsWith("<?xml") || document.size() < 6 || !IsSpace(document.at(5)))
        return {};
    // Only the bytes before the first "?>" are searched, so an "encoding" later in the document is
    // not picked up.
    const qsizetype close = document.indexOf("?>");
    if (close < 0)
        return {};
    const QByteArrayView declaration = document.first(close);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype p = at + 8;
    // Skips the blanks and '=' between the word and its quoted value, so encoding = "UTF-16"
    // yields UTF-16.
    while (p < declaration.size() && (IsSpace(declaration.at(p)) || declaration.at(p) == '='))
        ++p;
    if (p >= declaration.size() || (declaration.at(p) != '"' && declaration.at(p) != '\''))
        return {};
    const char quote = declaration.at(p);
    const qsizetype valueEnd = declaration.indexOf(quote, p + 1);
    // An unterminated value gives an empty view, which the constructor treats like a missing
    // declaration.
    return valueEnd < 0 ? QByteArrayView() : declaration.sliced(p + 1, valueEnd - p - 1);
}

// What one pass over an attribute value finds: its closing quote (nullptr when there is none) and
// the bytes that need a look.
struct AttributeValueScan {
    // Points at the closing quote; it stays nullptr when the document ends first.
    const char* end = nullptr;
    // A '<' is never allowed in an attribute value; the flag lets the caller reject the value
    // after the scan.
    bool lessThan = false;
    bool references = false;
    // Set for a CR, LF or tab, which normalization turns into spaces, so such a value cannot be
    // used as it stands.
    bool lineBreaksOrTabs = false;
};

// Classes of bytes that mean something inside an attribute value. Every other byte stays Ordinary
// (0), because the table is zero-initialized.
enum AttributeByte : uchar { Ordinary, DoubleQuote, SingleQuote, LessThan, Ampersand, Whitespace };

struct AttributeBytes {
    std::array<uchar, 256> kind{};
    constexpr AttributeBytes()
    {
        kind['"'] = DoubleQuote;
        kind['\''] = SingleQuote;
        kind['<'] = LessThan;
        kind['&'] = Ampersand;
        kind['\r'] = kind['\n'] = kind['\t'] = Whitespace;
    }
};
constexpr AttributeBytes AttributeByteKinds;

AttributeValueScan ScanAttributeValue(const char* p, const char* end, char quote)
{
    // Only the quote that opened the value closes it. The other quote is an ordinary byte, so 'say
    // "hi"' is one value.
    const uchar closing = quote == '"' ? DoubleQuote : SingleQuote;
    AttributeValueScan scan;
    for (; p < end; ++p) {
#if defined(__SSE2__)
        // Sixteen ordinary bytes at a time (the other quote counts as one here).
        while (end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const unsigned marked = BytesEqual(bytes, quote) | BytesEqual(bytes, '<') | BytesEqual(bytes, '&')
                | BytesEqual(bytes, '\r') | BytesEqual(bytes, '\n') | BytesEqual(bytes, '\t');
            if (marked != 0) {
                // Stops at the first marked byte, which the table lookup below then classifies.
                p += std::countr_zero(marked);
                break;
            }
            p += 16;
        }
        // The block loop may have consumed every byte, so this check is needed before the lookup.
        if (p >= end)
            break;
#endif
        const uchar kind = AttributeByteKinds.kind[static_cast<uchar>(*p)];
        if (kind == Ordinary)
            continue;
        if (kind == closing) {
            scan.end = p;
            return scan;
        }
        // The flags only accumulate, so one '&' anywhere before the closing quote marks the whole
        // value.
        scan.lessThan = scan.lessThan || kind == LessThan;
        scan.references = scan.references || kind == Ampersand;
        scan.lineBreaksOrTabs = scan.lineBreaksOrTabs || kind == Whitespace;
    }
    return scan;
}

// What one pass over character data finds: where it ends (the next "<" or the end of the document)
// and the bytes that need a look.
struct TextScan {
    // Points at the next '<' or at the end of the document; the text never includes the '<'.
    const char* end = nullptr;
    bool references = false;
    // A '>' matters only as the end of a possible "]]>", which readText then searches for.
    bool greaterThan = false;
    bool carriageReturn = false;
};

TextScan ScanText(const char* p, const char* end)
{
    TextScan scan;
#if defined(__SSE2__)
    // Most texts are a number or a name: a block or two of sixteen bytes; a long one is left to
    // memchr below.
    for (int blocks = 0; blocks < 4 && end - p >= 16; ++blocks, p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned lt = BytesEqual(bytes, '<');
        // within masks the bytes before the block's first '<'. With '<' at byte 3, within is
        // 0b111, so flags from after the text's end are ignored; with no '<', all sixteen bits
        // count.
        const unsigned within = lt == 0 ? 0xFFFFU : (1U << std::countr_zero(lt)) - 1;
        scan.references = scan.references || (BytesEqual(bytes, '&') & within) != 0;
        scan.greaterThan = scan.greaterThan || (BytesEqual(bytes, '>') & within) != 0;
        scan.carriageReturn = scan.carriageReturn || (BytesEqual(bytes, '\r') & within) != 0;
        if (lt != 0) {
            scan.end = p + std::countr_zero(lt);
            return scan;
        }
    }
#endif
    // Continues from p, after the blocks already checked; each memchr below is bounded by the
    // text's length.
    const char* lt = static_cast<const char*>(std::memchr(p, '<', end - p));
    scan.end = lt ? lt : end;
    const qsizetype length = scan.end - p;
    scan.references = scan.references || std::memchr(p, '&', length) != nullptr;
    scan.greaterThan = scan.greaterThan || std::memchr(p, '>', length) != nullptr;
    scan.carriageReturn = scan.carriageReturn || std::memchr(p, '\r', length) != nullptr;
    return scan;
}

// The first eight bytes of a prefix as one number: most prefixes are compared with it alone.
// Put together byte by byte: a copy of a varying length would be a library call, and reading
// its result back whole would wait for the bytes it stored one by one.
quint64 ShortPrefix(QByteArrayView prefix)
{
    // prefix[0] goes into the low byte. A prefix shorter than eight bytes leaves the upper bytes
    // zero, which is why lookup also compares lengths.
    quint64 number = 0;
    const qsizetype length = std::min<qsizetype>(prefix.size(), 8);
    for (qsizetype i = 0; i < length; ++i)
        number |= quint64(static_cast<uchar>(prefix[i])) << (8 * i);
    return number;
}

} // namespace

// Appends a declaration linked to the enclosing scope and returns its index, which the caller uses
// as the new scope. This method only appends, so the index of a scope that has closed still walks
// correctly.
int XmlNamespaceLog::declare(int scope, QByteArrayView prefix, QByteArrayView uri)
{
    m_declarations.push_back({prefix, uri, scope});
    return static_cast<int>(m_declarations.size()) - 1;
}

QByteArrayView XmlNamespaceLog::lookup(int scope, QByteArrayView prefix, bool* found) const
{
    // Works as a small direct-mapped cache. The slot mixes scope, prefix length and last byte; for
    // scope 2 and "soap" the sum is 2*31 + 4 + 'p' (112) = 178, taken modulo the table size. A
    // collision simply overwrites the slot and costs one more walk.
    const size_t slot = (static_cast<size_t>(scope) * 31 + static_cast<size_t>(prefix.size())
                         + (prefix.isEmpty() ? 0 : static_cast<uchar>(prefix.back())))
        % m_remembered.size();
    Remembered& remembered = m_remembered[slot];
    const quint64 shortPrefix = ShortPrefix(prefix);
    // The eight-byte number settles short prefixes on its own; only prefixes longer than eight
    // bytes need the full comparison with the stored copy.
    const bool same = remembered.scope == scope && remembered.shortPrefix == shortPrefix
        && remembered.prefix.size() == prefix.size() && (prefix.size() <= 8 || remembered.prefix == prefix);
    if (!same) {
        remembered.scope = scope;
        remembered.shortPrefix = shortPrefix;
        remembered.prefix = prefix.toByteArray();
        // The found flag is cached with the URI, so a hit reports an unbound prefix as unbound
        // again.
        remembered.uri = walk(scope, prefix, &remembered.found);
    }
    if (found)
        *found = remembered.found;
    return remembered.uri;
}

QByteArrayView XmlNamespaceLog::walk(int scope, QByteArrayView prefix, bool* found) const
{
    // Follows the previous links from the innermost declaration outwards, so an inner declaration
    // of a prefix shadows an outer one.
    for (int at = scope; at != NoScope; at = m_declarations[at].previous) {
        if (m_declarations[at].prefix == prefix) {
            if (found)
                *found = true;
            return m_declarations[at].uri;
        }
    }
    if (found)
        *found = prefix.isEmpty() || prefix == "xml";
    return prefix == "xml" ? QByteArrayView("http://www.w3.org/XML/1998/namespace") : QByteArrayView();
}

// Stores an unescaped URI in the log and returns a view of the stored value, for a declaration to
// hold.
QByteArrayView XmlNamespaceLog::keep(QByteArray uri)
{
    m_kept.push_back(std::move(uri));
    return m_kept.back();
}

// A UTF-16 byte-order mark decides the decoder first, then the declared encoding. UTF-8, US-ASCII
// or no declaration at all means the bytes are read in place.
XmlScanner::XmlScanner(QByteArrayView document, XmlNamespaceLog& namespaces) : m_namespaces(namespaces)
{
    std::optional<QStringDecoder> decoder;
    if (document.startsWith("\xFF\xFE")) {
        decoder.emplace(QStringDecoder::Utf16LE);
    } else if (document.startsWith("\xFE\xFF")) {
        decoder.emplace(QStringDecoder::Utf16BE);
    } else if (const QByteArrayView encoding = DeclaredEncoding(document); !encoding.isEmpty()) {
        const QByteArray name = encoding.toByteArray().toLower();
        if (name != "utf-8" && name != "utf8" && name != "us-ascii") {
            decoder.emplace(name.constData());
            // An encoding that QStringDecoder does not know fails at once. The cursor range is set
            // first because fail computes a position from m_begin.
            if (!decoder->isValid()) {
                m_begin = m_pos = document.data();
                m_end = m_begin + document.size();
                fail(m_begin, u"ismeretlen karakterkódolás: %1"_s.arg(QString::fromLatin1(name)));
                return;
            }
        }
    }
    if (decoder) {
        // The converted text lives in m_converted, so every token view then points into that
        // buffer instead of the caller's document.
        const QString text = decoder->decode(document);
        m_converted = text.toUtf8();
        // A byte-order mark left after decoding takes three bytes in UTF-8 and is dropped.
        if (m_converted.startsWith("\xEF\xBB\xBF"))
            m_converted.remove(0, 3);
        document = m_converted;
    } else if (document.startsWith("\xEF\xBB\xBF")) {
        document = document.sliced(3);
    }
    m_begin = m_pos = document.data();
    m_end = m_begin + document.size();
    // Characters are checked once for the whole document, so the token readers can treat any byte
    // above 0x7F as part of a valid character.
    if (const char* bad = FirstBadCharacter(m_begin, m_end)) {
        fail(bad, u"a dokumentum érvénytelen karaktert vagy UTF-8 bájtsort tartalmaz"_s);
        return;
    }
    // If the prolog fails, its error stays recorded, and next() reports it.
    readProlog();
}

// Starts at offset with the given namespace scope and uses the document as it is given, without
// the encoding and character checks of the other constructor. Since m_oneElement is set, next()
// stops once the element starting there closes, and readStartTag skips the root and limit checks.
XmlScanner::XmlScanner(QByteArrayView document, XmlNamespaceLog& namespaces, qsizetype offset, int scope)
    : m_begin(document.data())
    , m_pos(document.data() + offset)
    , m_end(document.data() + document.size())
    , m_namespaces(namespaces)
    , m_scope(scope)
    , m_oneElement(true)
{
}

bool XmlScanner::readProlog()
{
    // Only a declaration at the very start is skipped. After leading white space, "<?xml" reaches
    // readMarkup and is rejected there.
    if (!(m_end - m_pos >= 6 && QByteArrayView(m_pos, 5) == "<?xml" && IsSpace(m_pos[5])))
        return true;
    const char* close = Find(m_pos, m_end, "?>");
    if (!close) {
        fail(m_pos, u"lezáratlan XML-deklaráció"_s);
        return false;
    }
    m_pos = close + 2;
    return true;
}

// Only the first error is kept. With bound set the message is used as it is, without the position
// prefix, as the limit errors are.
XmlScanner::Token XmlScanner::fail(const char* position, const QString& what, bool bound)
{
    if (m_error.isEmpty())
        m_error = bound ? what : u"hibás XML (%1): %2"_s.arg(this->position(position), what);
    m_pos = m_end;
    m_open.clear();
    return Token::Error;
}

// Counts lines and columns from 1 by rescanning from the document start on every call.
QString XmlScanner::position(const char* at) const
{
    int line = 1;
    const char* lineStart = m_begin;
    for (const char* p = m_begin; p < at; ++p) {
        if (*p == '\n') {
            ++line;
            lineStart = p + 1;
        }
    }
    // Columns count characters, not the bytes of their UTF-8 form.
    int column = 1;
    for (const char* p = lineStart; p < at; ++p) {
        // Continuation bytes have the form 10xxxxxx and are not counted, so the two bytes of "é"
        // move the column by one.
        if ((static_cast<uchar>(*p) & 0xC0) != 0x80)
            ++column;
    }
    return u"%1. sor, %2. oszlop"_s.arg(line).arg(column);
}

void XmlScanner::setName(const char* begin, const char* end)
{
    setName(begin, end, ColonAt(begin, end, m_end));
}

void XmlScanner::setName(const char* begin, const char* end, qsizetype colon)
{
    // Made from the arguments, not read back from the members just stored.
    const QByteArrayView name(begin, end - begin);
    m_name = name;
    // For "soap:Body" with the colon at 4, the local name is "Body" and the prefix is "soap".
    m_localName = colon < 0 ? name : name.sliced(colon + 1);
    m_prefix = colon < 0 ? QByteArrayView() : name.first(colon);
}

QByteArrayView XmlScanner::namespaceUri() const
{
    return m_namespaceUri;
}

QByteArrayView XmlScanner::namespaceOfPrefix(QByteArrayView prefix) const
{
    return m_namespaces.lookup(m_scope, prefix);
}

// Empty text also counts as white space.
bool XmlScanner::textIsWhitespace() const
{
    for (const char c : m_text) {
        if (!IsSpace(c))
            return false;
    }
    return true;
}

// Returns one token per call. Comments, processing instructions and white space between top-level
// items are consumed inside the loop.
XmlScanner::Token XmlScanner::next()
{
    if (!m_error.isEmpty())
        return Token::Error;
    // An empty-element tag such as "<x/>" comes back as a start tag and, on the next call, as this
    // made-up end tag, which restores the outer scope as a real end tag would.
    if (m_closeEmpty) {
        m_closeEmpty = false;
        m_scope = m_open.back().scopeOutside;
        m_open.pop_back();
        return Token::EndElement;
    }
    for (;;) {
        // In one-element mode the scan ends as soon as the first element closes, without looking
        // at anything after it.
        if (m_oneElement && m_rootSeen && m_open.empty())
            return Token::End;
        if (m_pos >= m_end) {
            if (!m_open.empty())
                return fail(m_end,
                            u"a dokumentum véget ért, de a(z) „%1” elem nincs lezárva"_s.arg(
                                QString::fromUtf8(m_open.back().name)));
            // An empty document, or one holding only white space, fails here for lacking a root
            // element.
            if (!m_rootSeen)
                return fail(m_end, u"a dokumentumnak nincs gyökéreleme"_s);
            return Token::End;
        }
        if (*m_pos != '<') {
            // Inside an element, any other byte starts character data; outside one, only white
            // space may appear.
            if (!m_open.empty())
                return readText();
            const char* p = SkipSpace(m_pos, m_end);
            if (p < m_end && *p != '<')
                return fail(p, u"szöveg az elemeken kívül"_s);
            m_pos = p;
            continue;
        }
        if (m_pos + 1 >= m_end)
            return fail(m_pos, u"befejezetlen jelölés"_s);
        const char c = m_pos[1];
        if (c == '/')
            return readEndTag();
        // readMarkup returns End for a comment or processing instruction (nothing to report), so
        // the loop goes on; a CDATA section comes back as Text.
        if (c == '?' || c == '!') {
            const Token token = readMarkup();
            if (token == Token::Text || token == Token::Error)
                return token;
            continue;
        }
        return readStartTag();
    }
}

XmlScanner::Token XmlScanner::readMarkup()
{
    const QByteArrayView rest(m_pos, m_end - m_pos);
    if (rest.startsWith("<?")) {
        const char* nameEnd = NameEnd(m_pos + 2, m_end);
        const QByteArrayView target(m_pos + 2, nameEnd - m_pos - 2);
        if (target.isEmpty())
            return fail(m_pos, u"feldolgozási utasítás név nélkül"_s);
        // "xml" is reserved as a target in any letter case, so a second declaration inside the
        // document fails here.
        if (target.compare("xml", Qt::CaseInsensitive) == 0)
            return fail(m_pos, u"XML-deklaráció a dokumentum belsejében"_s);
        const char* close = Find(nameEnd, m_end, "?>");
        if (!close)
            return fail(m_pos, u"lezáratlan feldolgozási utasítás"_s);
        m_pos = close + 2;
        return Token::End; // nothing to report: the caller goes on
    }
    if (rest.startsWith("<!--")) {
        // The first "--" must be the comment's end, so "<!-- a -- b -->" fails.
        const char* close = Find(m_pos + 4, m_end, "--");
        if (!close)
            return fail(m_pos, u"lezáratlan megjegyzés"_s);
        if (close + 2 >= m_end || close[2] != '>')
            return fail(close, u"„--” egy megjegyzés belsejében"_s);
        m_pos = close + 3;
        return Token::End;
    }
    if (rest.startsWith("<![CDATA[")) {
        if (m_open.empty())
            return fail(m_pos, u"CDATA-szakasz az elemeken kívül"_s);
        const char* close = Find(m_pos + 9, m_end, "]]>");
        if (!close)
            return fail(m_pos, u"lezáratlan CDATA-szakasz"_s);
        // CDATA content is taken verbatim, references included. Only a CR still needs rewriting,
        // so only a CR clears m_textPlain.
        m_text = QByteArrayView(m_pos + 9, close - m_pos - 9);
        m_textCdata = true;
        m_textPlain = !m_text.contains('\r');
        m_pos = close + 3;
        return Token::Text;
    }
    if (rest.startsWith("<!DOCTYPE"))
        return fail(m_pos, u"a SOAP-üzenet nem tartalmazhat dokumentumtípus-deklarációt"_s);
    return fail(m_pos, u"ismeretlen jelölés"_s);
}

// Requires each '&' before end to name a predefined entity or a valid character reference, so
// "&amp;" passes and "&nbsp;" fails. On the first bad one it calls fail and returns false, so
// callers only need to return Error.
bool XmlScanner::checkReferences(const char* begin, const char* end)
{
    for (const char* p = begin; p < end;) {
        const char* amp = static_cast<const char*>(std::memchr(p, '&', end - p));
        if (!amp)
            return true;
        const char* semicolon = static_cast<const char*>(std::memchr(amp, ';', end - amp));
        if (!semicolon) {
            fail(amp, u"hibás hivatkozás (hiányzik a „;”)"_s);
            return false;
        }
        const QByteArrayView name(amp + 1, semicolon - amp - 1);
        const bool known = name.startsWith('#') ? CharacterReference(name.sliced(1)) != 0 : PredefinedEntity(name) != 0;
        if (!known) {
            fail(amp,
                 u"ismeretlen vagy érvénytelen hivatkozás: &%1;"_s.arg(
                     QString::fromUtf8(name.first(std::min<qsizetype>(name.size(), 40)))));
            return false;
        }
        p = semicolon + 1;
    }
    return true;
}

// Character data runs up to the next '<'. Without references or CRs it is marked plain; otherwise
// AppendText has to unescape it.
XmlScanner::Token XmlScanner::readText()
{
    const TextScan scan = ScanText(m_pos, m_end);
    const char* end = scan.end;
    const char* begin = m_pos;
    const qsizetype length = end - begin;
    if (scan.references && !checkReferences(begin, end))
        return Token::Error;
    // "]]>" ends in ">", which texts hardly ever hold.
    if (scan.greaterThan) {
        if (const char* close = Find(begin, end, "]]>"))
            return fail(close, u"„]]>” a szövegben"_s);
    }
    m_text = QByteArrayView(begin, length);
    m_textCdata = false;
    m_textPlain = !scan.references && !scan.carriageReturn;
    m_pos = end;
    return Token::Text;
}

XmlScanner::Token XmlScanner::readEndTag()
{
    const char* start = m_pos;
    const char* nameBegin = m_pos + 2;
    // Nearly always the tag closes the open element: its name is compared where it stands.
    if (!m_open.empty()) {
        const OpenElement& open = m_open.back();
        const qsizetype length = open.name.size();
        // The bound m_end - nameBegin > length leaves room for at least one byte after the name,
        // so the memcmp stays inside the document.
        if (m_end - nameBegin > length && std::memcmp(nameBegin, open.name.data(), length) == 0) {
            const char* p = SkipSpace(nameBegin + length, m_end); // a longer name is not followed by ">"
            if (p < m_end && *p == '>') {
                // Reuses the colon position stored when the element opened, instead of scanning
                // for it again.
                setName(nameBegin, nameBegin + length, open.colon);
                m_scope = open.scopeOutside;
                m_open.pop_back();
                m_pos = p + 1;
                return Token::EndElement;
            }
        }
    }
    // The slow path parses the name on its own, so a malformed or mismatched end tag gets its own
    // message.
    const char* nameEnd = NameEnd(m_pos + 2, m_end);
    const QByteArrayView name(m_pos + 2, nameEnd - m_pos - 2);
    const char* p = SkipSpace(nameEnd, m_end);
    if (name.isEmpty() || p >= m_end || *p != '>')
        return fail(start, u"hibás záró címke"_s);
    if (m_open.empty() || m_open.back().name != name)
        return fail(start, u"a(z) „%1” záró címke nem a megnyitott elemet zárja"_s.arg(QString::fromUtf8(name)));
    setName(name.data(), nameEnd);
    m_scope = m_open.back().scopeOutside;
    m_open.pop_back();
    m_pos = p + 1;
    return Token::EndElement;
}

XmlScanner::Token XmlScanner::readStartTag()
{
    const char* start = m_pos;
    // The single-root rule and the element and nesting limits apply only in whole-document scans.
    if (!m_oneElement) {
        if (m_rootSeen && m_open.empty())
            return fail(start, u"a gyökérelem után újabb elem következik"_s);
        // The limit errors pass bound as true, so their messages carry no position.
        if (m_elements >= MessageLimits::MaxElements)
            return fail(start, u"túl sok elem (legfeljebb %1)"_s.arg(MessageLimits::MaxElements), true);
        if (static_cast<qsizetype>(m_open.size()) >= MessageLimits::MaxNesting)
            return fail(start,
                        u"túl mélyen egymásba ágyazott elemek (legfeljebb %1 szint)"_s.arg(MessageLimits::MaxNesting),
                        true);
    }
    const char* nameEnd = NameEnd(m_pos + 1, m_end);
    if (nameEnd == m_pos + 1)
        return fail(start, u"hibás nyitó címke"_s);
    setName(m_pos + 1, nameEnd);
    // Attribute views from the previous start tag are dropped here.
    m_attributes.clear();
    const char* p = nameEnd;
    bool empty = false;
    for (;;) {
        const char* afterSpace = SkipSpace(p, m_end);
        if (afterSpace >= m_end)
            return fail(start, u"lezáratlan nyitó címke"_s);
        if (*afterSpace == '>') {
            p = afterSpace + 1;
            break;
        }
        if (*afterSpace == '/') {
            if (afterSpace + 1 >= m_end || afterSpace[1] != '>')
                return fail(afterSpace, u"hibás üres elem címke"_s);
            p = afterSpace + 2;
            empty = true;
            break;
        }
        // A name that follows directly after a value's closing quote, as in <a b="1"c="2">, is
        // rejected.
        if (afterSpace == p)
            return fail(p, u"hiányzik a szóköz az attribútum előtt"_s);
        const char* attributeEnd = NameEnd(afterSpace, m_end);
        if (attributeEnd == afterSpace)
            return fail(afterSpace, u"hibás attribútumnév"_s);
        const QByteArrayView attributeName(afterSpace, attributeEnd - afterSpace);
        p = SkipSpace(attributeEnd, m_end);
        if (p >= m_end || *p != '=')
            return fail(p, u"hiányzik az „=” a(z) „%1” attribútum után"_s.arg(QString::fromUtf8(attributeName)));
        p = SkipSpace(p + 1, m_end);
        if (p >= m_end || (*p != '"' && *p != '\''))
            return fail(p, u"az attribútum értéke nincs idézőjelben"_s);
        const char quote = *p;
        const char* valueBegin = p + 1;
        const AttributeValueScan value = ScanAttributeValue(valueBegin, m_end, quote);
        if (!value.end)
            return fail(p, u"lezáratlan attribútumérték"_s);
        const char* valueEnd = value.end;
        const qsizetype valueLength = valueEnd - valueBegin;
        if (value.lessThan)
            return fail(valueBegin, u"„<” egy attribútum értékében"_s);
        if (value.references && !checkReferences(valueBegin, valueEnd))
            return Token::Error;
        // A plain value is its raw bytes: it has no reference to resolve and no tab or line break
        // to turn into a space.
        const bool plain = !value.references && !value.lineBreaksOrTabs;
        // Duplicates are found by comparing full qualified names, so a:x and b:x are not caught
        // here even when both prefixes map to one URI.
        for (const Attribute& earlier : m_attributes) {
            if (earlier.name == attributeName)
                return fail(afterSpace, u"ismétlődő attribútum: %1"_s.arg(QString::fromUtf8(attributeName)));
        }
        m_attributes.push_back({attributeName,
                                QByteArrayView(valueBegin, valueLength),
                                plain,
                                {},
                                ColonAt(afterSpace, attributeEnd, m_end)});
        p = valueEnd + 1;
    }
    // The tag's offset places any namespace error reported for this element at the start of its
    // tag.
    m_tagOffset = start - m_begin;
    m_scopeOutside = m_scope;
    // The stored colon is the name length minus the local-name length minus one: "soap:Body" gives
    // 9 - 4 - 1 = 4, and an unprefixed name gives -1.
    m_open.push_back({m_name, m_scope, m_name.size() - m_localName.size() - 1});
    m_pos = p;
    m_rootSeen = true;
    ++m_elements;
    // The element is pushed before its declarations are made, so its stack entry keeps the scope
    // from outside its own xmlns attributes, and its end tag restores that scope.
    if (!declareNamespaces())
        return Token::Error;
    m_closeEmpty = empty;
    return Token::StartElement;
}

bool XmlScanner::declareNamespaces()
{
    for (const Attribute& attribute : m_attributes) {
        // Only "xmlns" and attributes starting "xmlns:" declare a namespace. Each declaration
        // opens a new scope chained to the one before, so several on one tag stack up.
        const bool isDefault = BytesAre(attribute.name, "xmlns");
        if (!isDefault && !BytesStartWith(attribute.name, "xmlns:"))
            continue;
        QByteArrayView uri = attribute.raw;
        // A URI containing references or white space is unescaped into a buffer that the log
        // keeps, because the declaration must still view it after this call.
        if (!attribute.plain) {
            QByteArray value;
            AppendAttributeValue(attribute.raw, value);
            uri = m_namespaces.keep(std::move(value));
        }
        // sliced(6) removes "xmlns:" and leaves the declared prefix.
        m_scope = m_namespaces.declare(m_scope, isDefault ? QByteArrayView() : attribute.name.sliced(6), uri);
    }
    bool bound = false;
    // The element's own prefix is resolved after all of its declarations, so <p:a xmlns:p="...">
    // binds p from the same tag.
    m_namespaceUri = m_namespaces.lookup(m_scope, m_prefix, &bound);
    if (!bound) {
        fail(m_begin + m_tagOffset, u"nem deklarált névtér-előtag: %1"_s.arg(QString::fromUtf8(m_prefix)));
        return false;
    }
    for (Attribute& attribute : m_attributes) {
        const QByteArrayView prefix = attribute.colon < 0 ? QByteArrayView() : attribute.name.first(attribute.colon);
        // Unprefixed attributes take no namespace, not even the default one, and attributes with
        // the xmlns prefix were handled above.
        if (prefix.isEmpty() || BytesAre(prefix, "xmlns"))
            continue;
        attribute.namespaceUri = m_namespaces.lookup(m_scope, prefix, &bound);
        if (!bound) {
            fail(m_begin + m_tagOffset, u"nem deklarált névtér-előtag: %1"_s.arg(QString::fromUtf8(prefix)));
            return false;
        }
    }
    return true;
}

void XmlScanner::AppendText(QByteArrayView raw, bool isCdata, QByteArray& out)
{
    // CDATA text keeps its references as written, while line ends are normalized either way.
    Unescape(raw, !isCdata, false, out);
}

void XmlScanner::AppendAttributeValue(QByteArrayView raw, QByteArray& out)
{
    // Attribute values always resolve references and turn CR, LF and tab into spaces.
    Unescape(raw, true, true, out);
}

} // namespace bq
