#include "exchange/CsvRecordAssembler.h"

#include <algorithm>
#include <array>

namespace bq {

namespace {

constexpr QByteArrayView DoubledQuoteMarkBytes{"*#*#*"};
constexpr QByteArrayView ByteOrderMark{"\xEF\xBB\xBF"};

// True when a line of `length` bytes whose last bytes are `tail` ends a record: it ends with
// ;"/*" or ;/* or /*; and is at least four bytes long. The markers are ASCII, so a line that ends
// with one has as many characters before it as it has bytes before it, give or take the
// multi-byte characters, and never fewer than one for every byte: the length rule holds alike.
bool tailEndsRecord(QByteArrayView tail, qsizetype length)
{
    if (length < 4)
        return false;
    return tail.endsWith(";\"/*\"") || tail.endsWith(";/*") || tail.endsWith("/*;");
}

// The bytes the record text changes or looks at: quotes, separators and line breaks.
constexpr std::array<bool, 256> NeedsCare = [] {
    std::array<bool, 256> bytes{};
    for (const unsigned char c : {'"', ';', '\r', '\n'})
        bytes[c] = true;
    return bytes;
}();

bool needsCare(char c)
{
    return NeedsCare[static_cast<unsigned char>(c)];
}

} // namespace

CsvRecordAssembler::CsvRecordAssembler(bool keepText, qsizetype maxRecordBytes)
    : m_keepText(keepText), m_maxRecordBytes(maxRecordBytes)
{
}

void CsvRecordAssembler::addToLine(QByteArrayView bytes)
{
    for (qsizetype i = 0; m_headSize < 3 && i < bytes.size(); ++i)
        m_lineHead[m_headSize++] = bytes[i];
    m_lineLength += bytes.size();
    // The last five bytes of the line so far.
    const QByteArrayView kept = bytes.last(std::min<qsizetype>(bytes.size(), sizeof m_lineTail));
    const int fromOld = static_cast<int>(std::min<qsizetype>(m_tailSize, sizeof m_lineTail - kept.size()));
    std::copy(m_lineTail + m_tailSize - fromOld, m_lineTail + m_tailSize, m_lineTail);
    std::copy(kept.begin(), kept.end(), m_lineTail + fromOld);
    m_tailSize = fromOld + static_cast<int>(kept.size());

    if (!m_keepText)
        return;
    m_joinedBytes += bytes.size();
    if (m_joinedBytes > m_maxRecordBytes) {
        m_overLimit = true;
        m_joined.clear();
    }
    if (!m_overLimit)
        m_joined += bytes;
}

bool CsvRecordAssembler::endLine()
{
    if (m_dropLineStartMark && QByteArrayView(m_lineHead, m_headSize) == ByteOrderMark) {
        // A line of at least four bytes after the mark has its last five bytes in the tail.
        m_lineLength -= ByteOrderMark.size();
        if (m_keepText && !m_overLimit)
            m_joined.remove(m_lineStart, ByteOrderMark.size());
    }
    const bool ends = tailEndsRecord(QByteArrayView(m_lineTail, m_tailSize), m_lineLength);
    m_lineLength = 0;
    m_tailSize = 0;
    m_headSize = 0;
    m_lineStart = m_joined.size();
    if (!ends)
        return false;
    m_tooLong = m_overLimit;
    // Sizes set to 0 keep the buffers for the next record.
    m_text.resize(0);
    m_tokens.clear();
    if (m_keepText && !m_tooLong) {
        prepareText();
        m_tokenizer.tokenize(m_text, m_tokens);
    }
    m_joined.resize(0);
    m_joinedBytes = 0;
    m_overLimit = false;
    m_lineStart = 0;
    return true;
}

// The record text as the tokenizer takes it: "" marked, empty fields made blank, no line breaks.
void CsvRecordAssembler::prepareText()
{
    // A "" (two bytes) grows to five, and a ";" gains at most one blank.
    m_text.resize(3 * m_joined.size());
    char* out = m_text.data();
    char previous = 0;
    const char* in = m_joined.constData();
    const char* const end = in + m_joined.size();
    while (in < end) {
        // A run without quotes, separators and line breaks is copied as it is.
        const char* run = std::find_if(in, end, needsCare);
        if (run != in) {
            out = std::copy(in, run, out);
            previous = run[-1];
            in = run;
            continue;
        }
        if (*in == '"' && in + 1 < end && in[1] == '"') {
            out = std::copy(DoubledQuoteMarkBytes.begin(), DoubledQuoteMarkBytes.end(), out);
            previous = DoubledQuoteMarkBytes.back();
            in += 2;
            continue;
        }
        const char c = *in++;
        if (c == '\r' || c == '\n')
            continue;
        if (c == ';' && previous == ';')
            *out++ = ' ';
        *out++ = c;
        previous = c;
    }
    m_text.truncate(out - m_text.constData());
}

} // namespace bq
