#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bq {

// The records of a CSV exchange file, each as its list of tokens (the fields in order, the last
// one the end of record).
struct CsvRecords {
    QList<QStringList> records;
    // False when no line ended a record (the file has no end marker at all).
    bool anyRecordEnd = false;
};

// Cuts the text of one record into the tokens of the exchange file's regular expression, as
// CsvTokenizer does.
QStringList TokenizeCsvRecord(const QString& recordText);

// Joins the lines into records and cuts them into tokens, as CsvRecordAssembler does with the
// lines of a file. Lines after the last record end are ignored.
CsvRecords AssembleCsvRecords(const QStringList& lines);

// The placeholder of a doubled double quote inside a record.
inline constexpr QLatin1StringView DoubledQuoteMark{"*#*#*"};

} // namespace bq
