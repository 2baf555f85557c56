/*
 * Reads one seed table. The file is decoded as UTF-8 and split into lines. Each line that is not a
 * note is split on tabs into a Record, after checking its field count and that every Number field
 * parses as a 64-bit integer. Every error names the file and the 1-based line.
 */
#include "SeedTable.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

bq::Error BadLine(const QString& fileName, int line, const QString& problem)
{
    return {u"A kezdő adatok hibásak (%1, %2. sor): %3"_s.arg(QFileInfo(fileName).fileName()).arg(line).arg(problem)};
}

} // namespace

bq::Result<SeedTable> SeedTable::Read(const QString& fileName, const QList<Field>& fields)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return bq::Error{u"A kezdő adatok nem olvashatók: %1"_s.arg(fileName)};
    SeedTable table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Numbering counts every line, notes and empty lines included, so a reported line matches
        // the file as opened in an editor.
        const int lineNumber = static_cast<int>(i) + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList values = line.split(u'\t');
        if (values.size() != fields.size())
            return BadLine(fileName, lineNumber, u"%1 mező helyett %2"_s.arg(fields.size()).arg(values.size()));
        for (qsizetype f = 0; f < fields.size(); ++f) {
            bool isNumber = false;
            // Every field is parsed, but only Number fields are checked; a Text field holding
            // digits is accepted as it is.
            values.at(f).toLongLong(&isNumber);
            if (fields.at(f) == Field::Number && !isNumber)
                return BadLine(fileName, lineNumber, u"a(z) %1. mező nem szám"_s.arg(f + 1));
        }
        // A record is appended only after all of its fields have passed, so the first bad line
        // aborts the whole table.
        table.m_records.append(Record(values));
    }
    return table;
}

} // namespace sim
