#pragma once

#include "core/Result.h"
#include "exchange/CsvRecordTokens.h"

#include <QString>

#include <functional>

namespace bq {

// Reads the records of an exchange file one at a time (CsvRecordAssembler), holding no more of
// the file than one block of bytes and one record. The file is read twice: once by open(), to
// decide its coding (after a UTF-8 byte-order mark, or when it is valid UTF-8 with non-ASCII
// bytes, UTF-8; else Windows-1250) and count its records, and once by readRecords().
class CsvRecordReader final {
public:
    // Larger files are not read: 10 000 listings with long descriptions take a few dozen megabytes.
    static constexpr qint64 MaxFileBytes = 512LL * 1024 * 1024;

    explicit CsvRecordReader(QString path);

    // The first reading; an error when the file cannot be read or is larger than MaxFileBytes.
    Status open();
    // The number of records, and whether any line ended a record (the file has an end marker).
    qsizetype recordCount() const { return m_records; }

    // One record: its tokens, or none when it is longer than CsvRecordAssembler::MaxRecordBytes.
    using RecordHandler = std::function<Status(bool tooLong, const CsvRecordTokens& tokens)>;
    // Hands every record to `handler` in file order; stops at the first error the handler returns
    // or when the file cannot be read.
    Status readRecords(const RecordHandler& handler) const;

private:
    QString m_path;
    CsvRecordTokens::Coding m_coding = CsvRecordTokens::Coding::Cp1250;
    bool m_byteOrderMark = false;
    qsizetype m_records = 0;
};

} // namespace bq
