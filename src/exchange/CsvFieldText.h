#pragma once

#include <QLatin1StringView>
#include <QString>

namespace bq {

// The fields of a CSV exchange record as the export writes them. Fields are separated by ";";
// every record ends with the end-of-record field.
namespace CsvFieldText {

inline constexpr QChar Separator{u';'};
inline constexpr QLatin1StringView EndOfRecord{"\"/*\""};
// An empty placeholder column: two double quotes.
inline constexpr QLatin1StringView Placeholder{"\"\""};

// A text field in double quotes; a double quote inside is written doubled, which the reader
// turns back into one.
QString Quoted(const QString& text);

// A field written without quotes (numbers, the place, the start time, picture paths). A text that
// would break the record (a ";", a double quote or a line break in it) is quoted as above,
// which the reader takes off again.
QString Plain(const QString& text);

// The description: quoted, every CR and LF replaced by one blank so that the record stays on
// one line.
QString Description(const QString& html);

// The forms above appended to a record being built, without a text of their own in between.
void AppendQuoted(QString& record, QStringView text);
void AppendPlain(QString& record, QStringView text);
void AppendDescription(QString& record, QStringView html);

} // namespace CsvFieldText

} // namespace bq
