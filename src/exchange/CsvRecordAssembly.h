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

// True when `line` ends a record: its last five characters are ;"/*" or its last three ;/* or
// /*; (a spreadsheet program writes the end marker without quotes). Lines shorter than four
// characters never end a record.
bool EndsCsvRecord(QStringView line);

// Cuts the text of one record into the tokens of the exchange file's regular expression
// "[^"]+"|[^;\r\n]+|;|\r?\n, found left to right: a text in double quotes, a run of characters
// other than ";" and line breaks, a single ";", a line break. The separators and line breaks are
// dropped. A record that starts with ";" has an empty first field, so the columns after it keep
// their places.
QStringList TokenizeCsvRecord(const QString& recordText);

// Joins the lines into records: the lines read since the last record ended are joined without
// separator; in the joined text every "" becomes *#*#* (read back as one double quote) and every
// run of empty fields becomes blank fields ("; ;"). Lines after the last record end are ignored.
CsvRecords AssembleCsvRecords(const QStringList& lines);

// The placeholder of a doubled double quote inside a record.
inline constexpr QLatin1StringView DoubledQuoteMark{"*#*#*"};

} // namespace bq
