/*
 * Builds the bytes of an exchange file line by line and writes them through QSaveFile, which keeps
 * the old file until commit. Write feeds every line to a single LineBytes and saves once, so the
 * choice between Windows-1250 and UTF-8 is made for the whole file.
 */
#include "exchange/CsvTextFile.h"

#include "core/Cp1250.h"
#include "exchange/CsvExchangeTexts.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq::CsvTextFile {

namespace {

constexpr QByteArrayView Utf8Mark{"\xEF\xBB\xBF"};
constexpr QByteArrayView LineEnd{"\r\n"};

} // namespace

void LineBytes::appendLine(QStringView line)
{
    // Once m_utf8 is set it stays set, so later lines go straight to UTF-8 even when they would
    // fit Windows-1250.
    if (!m_utf8) {
        bool lossless = true;
        const QByteArray encoded = Cp1250::encode(line, &lossless);
        if (lossless) {
            m_bytes += encoded;
            m_bytes += LineEnd;
            return;
        }
        // The lines so far went in losslessly, so decoding gives them back.
        m_bytes = Utf8Mark.toByteArray() + Cp1250::decode(m_bytes).toUtf8();
        m_utf8 = true;
    }
    m_bytes += line.toUtf8();
    m_bytes += LineEnd;
}

Status LineBytes::save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size() || !file.commit())
        return Error{CsvExchangeTexts::csvNotWritten(path)};
    return {};
}

Status Write(const QString& path, const QStringList& lines)
{
    LineBytes bytes;
    for (const QString& line : lines)
        bytes.appendLine(line);
    return bytes.save(path);
}

} // namespace bq::CsvTextFile
