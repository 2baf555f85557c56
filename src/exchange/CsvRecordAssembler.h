#pragma once

#include "exchange/CsvTokenizer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace bq {

// Joins the lines of an exchange file into records, one record at a time: the lines read since
// the last record ended are joined without separator until a line ends a record, which a line of
// at least four characters does when its last five are ;"/*" or its last three ;/* or /*; (a
// spreadsheet program writes the end marker without quotes). In the joined text every "" becomes *#*#* and every run of
// empty fields becomes blank fields
// ("; ;"), and the text is cut into tokens. Works on the file's bytes, in Windows-1250 or UTF-8
// alike: every byte it looks at is ASCII.
class CsvRecordAssembler final {
public:
    // The longest record read; the bytes of a longer one are not kept.
    static constexpr qsizetype MaxRecordBytes = 16LL * 1024 * 1024;

    // `keepText` false only finds where records end, for counting them.
    explicit CsvRecordAssembler(bool keepText = true, qsizetype maxRecordBytes = MaxRecordBytes);

    // Drops a UTF-8 byte-order mark at the start of every line, as decoding each line of a UTF-8
    // file on its own does.
    void setDropLineStartMark(bool drop) { m_dropLineStartMark = drop; }

    // Adds bytes to the current line (a piece of it or all of it).
    void addToLine(QByteArrayView bytes);
    // Ends the current line. True when it ended a record: then recordTooLong(), text() and
    // tokens() describe that record until the next call.
    bool endLine();

    // The record ended was longer than the limit: its text and tokens are empty.
    bool recordTooLong() const { return m_tooLong; }
    // The record's text as the tokens index it.
    QByteArrayView text() const { return m_text; }
    const QList<CsvTokenSpan>& tokens() const { return m_tokens; }

private:
    void prepareText();

    bool m_keepText;
    qsizetype m_maxRecordBytes;
    bool m_dropLineStartMark = false;
    QByteArray m_joined; // the lines of the record so far
    qsizetype m_joinedBytes = 0;
    bool m_overLimit = false;
    // The current line's start in m_joined, its first three bytes, its length and last bytes:
    // enough to tell whether it starts with a mark and ends a record.
    qsizetype m_lineStart = 0;
    char m_lineHead[3] = {};
    int m_headSize = 0;
    qsizetype m_lineLength = 0;
    char m_lineTail[5] = {};
    int m_tailSize = 0;

    bool m_tooLong = false;
    QByteArray m_text;
    QList<CsvTokenSpan> m_tokens;
    CsvTokenizer m_tokenizer;
};

} // namespace bq
