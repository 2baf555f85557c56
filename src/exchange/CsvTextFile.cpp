#include "exchange/CsvTextFile.h"

#include "core/Cp1250.h"
#include "exchange/CsvExchangeTexts.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq::CsvTextFile {

namespace {

constexpr QByteArrayView Utf8Mark{"\xEF\xBB\xBF"};
constexpr QByteArrayView LineEnd{"\r\n"};

// The lines of `text` decoded one by one; CR LF, LF and CR each end a line.
template <typename View, typename Decode> QStringList splitLines(View text, const Decode& decode)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(decode(text.sliced(start, i - start)));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(decode(text.sliced(start)));
    return lines;
}

} // namespace

void LineBytes::appendLine(QStringView line)
{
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

Result<QStringList> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{CsvExchangeTexts::csvNotRead(path)};
    if (file.size() > MaxBytes)
        return Error{CsvExchangeTexts::csvTooLarge(path)};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return Error{CsvExchangeTexts::csvNotRead(path)};
    // Without a mark, CR and LF are single bytes in both codings, so each line is decoded alone
    // and the whole text never needs to be held at once.
    switch (TextFileCodingOf(bytes)) {
    case TextFileCoding::Utf8AfterMark:
        return splitLines(QStringView(DecodeTextFileBytes(bytes)), [](QStringView line) { return line.toString(); });
    case TextFileCoding::Utf8:
        return splitLines(QByteArrayView(bytes), [](QByteArrayView line) { return QString::fromUtf8(line); });
    case TextFileCoding::Cp1250:
        break;
    }
    return splitLines(QByteArrayView(bytes), [](QByteArrayView line) { return Cp1250::decode(line); });
}

} // namespace bq::CsvTextFile
