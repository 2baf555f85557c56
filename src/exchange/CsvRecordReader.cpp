#include "exchange/CsvRecordReader.h"

#include "exchange/CsvByteSearch.h"
#include "exchange/CsvExchangeTexts.h"
#include "exchange/CsvRecordAssembler.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace bq {

namespace {

constexpr qint64 BlockBytes = 256 * 1024;
constexpr QByteArrayView Utf8Mark{"\xEF\xBB\xBF"};

bool isHigh(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

// Tells whether bytes handed over block by block are valid UTF-8 with a non-ASCII byte. A block
// is checked up to its last byte that is not a UTF-8 continuation byte, where a character always
// starts; the rest goes with the next block.
class Utf8Check final {
public:
    void add(QByteArrayView block)
    {
        if (!m_valid)
            return;
        m_anyHigh = m_anyHigh || std::any_of(block.begin(), block.end(), isHigh);
        QByteArrayView bytes = block;
        if (!m_rest.isEmpty()) {
            m_rest += block;
            bytes = m_rest;
        }
        // A character has at most three continuation bytes: four of them in a row are invalid,
        // which checking everything finds.
        qsizetype cut = bytes.size();
        for (qsizetype back = 1; back <= std::min<qsizetype>(4, bytes.size()); ++back) {
            if ((static_cast<unsigned char>(bytes[bytes.size() - back]) & 0xC0) != 0x80) {
                cut = bytes.size() - back;
                break;
            }
        }
        m_valid = bytes.first(cut).isValidUtf8();
        m_rest = bytes.sliced(cut).toByteArray();
    }
    bool stillValid() const { return m_valid; }
    bool validWithHighBytes() const { return m_valid && m_anyHigh && QByteArrayView(m_rest).isValidUtf8(); }

private:
    QByteArray m_rest;
    bool m_valid = true;
    bool m_anyHigh = false;
};

// Cuts blocks of bytes into lines for an assembler; CR LF, LF and CR each end a line.
class LineSplitter final {
public:
    explicit LineSplitter(CsvRecordAssembler& assembler) : m_assembler(assembler) { }

    template <typename OnRecord> Status add(QByteArrayView block, const OnRecord& onRecord)
    {
        qsizetype start = m_afterCr && block.startsWith('\n') ? 1 : 0;
        m_afterCr = false;
        const char* const end = block.data() + block.size();
        for (qsizetype i = start; i < block.size(); ++i) {
            i = FindFirstOf<'\r', '\n'>(block.data() + i, end) - block.data();
            if (i == block.size())
                break;
            const char c = block[i];
            m_assembler.addToLine(block.sliced(start, i - start));
            if (m_assembler.endLine()) {
                if (Status handled = onRecord(); !handled)
                    return handled;
            }
            if (c == '\r') {
                if (i + 1 == block.size())
                    m_afterCr = true;
                else if (block[i + 1] == '\n')
                    ++i;
            }
            start = i + 1;
        }
        m_assembler.addToLine(block.sliced(start));
        return {};
    }

    // The last line, when the file does not end with a line break.
    template <typename OnRecord> Status finish(const OnRecord& onRecord)
    {
        return m_assembler.endLine() ? onRecord() : Status{};
    }

private:
    CsvRecordAssembler& m_assembler;
    bool m_afterCr = false;
};

// Reads a file block by block; after a byte-order mark the blocks are handed on as the UTF-8 of
// their text, decoded as the whole text after the mark is: a fault in the coding becomes a
// replacement character and a second mark right after the first is dropped.
class BlockReader final {
public:
    BlockReader(const QString& path, bool byteOrderMark)
        : m_file(path), m_decoder(QStringConverter::Utf8), m_byteOrderMark(byteOrderMark)
    {
    }

    bool open() { return m_file.open(QIODevice::ReadOnly); }
    qint64 size() const { return m_file.size(); }

    bool atEnd() const { return m_atEnd; }

    // The next block (empty at the end of the file); an error when the file cannot be read.
    Result<QByteArrayView> next()
    {
        m_block.resize(BlockBytes);
        const qint64 read = m_file.read(m_block.data(), BlockBytes);
        if (read < 0)
            return Error{CsvExchangeTexts::csvNotRead(m_file.fileName())};
        m_atEnd = read == 0;
        m_block.truncate(read);
        QByteArrayView bytes = m_block;
        if (m_first && m_byteOrderMark)
            bytes = bytes.sliced(std::min(bytes.size(), Utf8Mark.size()));
        m_first = false;
        if (!m_byteOrderMark)
            return bytes;
        m_normalised = QString(m_decoder.decode(bytes)).toUtf8();
        return QByteArrayView(m_normalised);
    }

private:
    QFile m_file;
    QStringDecoder m_decoder;
    bool m_byteOrderMark;
    bool m_first = true;
    bool m_atEnd = false;
    QByteArray m_block;
    QByteArray m_normalised;
};

} // namespace

CsvRecordReader::CsvRecordReader(QString path) : m_path(std::move(path)) { }

Status CsvRecordReader::open()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{CsvExchangeTexts::csvNotRead(m_path)};
    if (file.size() > MaxFileBytes)
        return Error{CsvExchangeTexts::csvTooLarge(m_path)};
    m_byteOrderMark = file.peek(Utf8Mark.size()) == Utf8Mark;
    file.close();

    BlockReader blocks(m_path, m_byteOrderMark);
    if (!blocks.open())
        return Error{CsvExchangeTexts::csvNotRead(m_path)};
    // The records are counted as the file reads in either coding: without a mark, a UTF-8 line
    // loses a mark at its start.
    CsvRecordAssembler recordEnds(false);
    CsvRecordAssembler utf8RecordEnds(false);
    utf8RecordEnds.setDropLineStartMark(!m_byteOrderMark);
    LineSplitter lines(recordEnds);
    LineSplitter utf8Lines(utf8RecordEnds);
    Utf8Check utf8;
    qsizetype records = 0;
    qsizetype utf8Records = 0;
    const auto countRecord = [&records] {
        ++records;
        return Status{};
    };
    const auto countUtf8Record = [&utf8Records] {
        ++utf8Records;
        return Status{};
    };
    while (!blocks.atEnd()) {
        const Result<QByteArrayView> block = blocks.next();
        if (!block)
            return block.error();
        (void)lines.add(*block, countRecord);
        if (m_byteOrderMark)
            continue;
        utf8.add(*block);
        if (utf8.stillValid())
            (void)utf8Lines.add(*block, countUtf8Record);
    }
    (void)lines.finish(countRecord);
    (void)utf8Lines.finish(countUtf8Record);
    const bool utf8Coding = m_byteOrderMark || utf8.validWithHighBytes();
    m_coding = utf8Coding ? CsvRecordTokens::Coding::Utf8 : CsvRecordTokens::Coding::Cp1250;
    m_records = utf8Coding && !m_byteOrderMark ? utf8Records : records;
    return {};
}

Status CsvRecordReader::readRecords(const RecordHandler& handler) const
{
    BlockReader blocks(m_path, m_byteOrderMark);
    if (!blocks.open())
        return Error{CsvExchangeTexts::csvNotRead(m_path)};
    CsvRecordAssembler records;
    records.setDropLineStartMark(m_coding == CsvRecordTokens::Coding::Utf8 && !m_byteOrderMark);
    LineSplitter lines(records);
    const auto handOn
        = [&] { return handler(records.recordTooLong(), CsvRecordTokens(records.text(), records.tokens(), m_coding)); };
    while (!blocks.atEnd()) {
        const Result<QByteArrayView> block = blocks.next();
        if (!block)
            return block.error();
        if (Status handled = lines.add(*block, handOn); !handled)
            return handled;
    }
    return lines.finish(handOn);
}

} // namespace bq
