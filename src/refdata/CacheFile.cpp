#include "refdata/CacheFile.h"

#include "core/Cp1250.h"
#include "core/TextFileLines.h"

#include <QFile>
#include <QSaveFile>
#include <QThread>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

#include <algorithm>
#include <charconv>
#include <iterator>

using namespace Qt::StringLiterals;

namespace bq {

CacheFileWriter::CacheFileWriter(QString path) : m_path(std::move(path)), m_owner(QThread::currentThread()) { }

void CacheFileWriter::writeLine(const QString& line)
{
    appendText(line);
    m_bytes += "\r\n";
}

void CacheFileWriter::writeNumbers(std::initializer_list<qint32> numbers)
{
    appendNumbers(numbers);
    m_bytes += "\r\n";
}

void CacheFileWriter::writeNumbersAndText(std::initializer_list<qint32> numbers, QStringView text)
{
    appendNumbers(numbers);
    m_bytes += ';';
    appendText(text);
    m_bytes += "\r\n";
}

// Digits and "-" are the same bytes in Windows-1250 and in UTF-8.
void CacheFileWriter::appendNumbers(std::initializer_list<qint32> numbers)
{
    bool first = true;
    for (const qint32 number : numbers) {
        if (!first)
            m_bytes += ';';
        first = false;
        char digits[12];
        const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), number);
        m_bytes.append(digits, end.ptr - digits);
    }
}

void CacheFileWriter::appendText(QStringView text)
{
    if (!m_utf8) {
        const qsizetype textStart = m_bytes.size();
        bool lossless = true;
        Cp1250::appendEncoded(text, m_bytes, &lossless);
        if (lossless)
            return;
        // Everything before this text fitted the code page, so it reads back exactly.
        m_bytes.truncate(textStart);
        m_bytes = "\xEF\xBB\xBF" + Cp1250::decode(m_bytes).toUtf8();
        m_utf8 = true;
    }
    m_bytes += text.toUtf8();
}

bool CacheFileWriter::prepare()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    bool written = m_file->open(QIODevice::WriteOnly) && m_file->write(m_bytes) == m_bytes.size() && m_file->flush();
#if defined(Q_OS_LINUX)
    // The bytes go to the disk now, where they were written: the commit's sync then has little
    // left to do, and files prepared on several threads reach the disk side by side.
    written = written && fdatasync(m_file->handle()) == 0;
#endif
    if (!written) {
        m_file.reset(); // what was written beside the file goes; a commit writes it all again
        return false;
    }
    if (m_file->thread() != m_owner)
        m_file->moveToThread(m_owner);
    return true;
}

bool CacheFileWriter::commit()
{
    if (!m_file && !prepare())
        return false;
    const bool committed = m_file->commit();
    m_file.reset();
    return committed;
}

QStringList ReadCacheFileLines(const QString& path)
{
    return ReadTextFileLines(path);
}

CacheFileRecords::CacheFileRecords(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_text = DecodeTextFileBytes(file.readAll());
}

CacheFileRecords CacheFileRecords::FromBytes(const QByteArray& bytes)
{
    CacheFileRecords records;
    records.m_text = DecodeTextFileBytes(bytes);
    return records;
}

bool CacheFileRecords::next()
{
    const qsizetype size = m_text.size();
    if (m_position >= size)
        return false;
    qsizetype end = m_text.indexOf(u'\n', m_position);
    const qsizetype following = end < 0 ? size : end + 1;
    if (end < 0)
        end = size;
    // A line ends with LF or CR LF; a CR anywhere else is part of the line.
    else if (end > m_position && m_text.at(end - 1) == u'\r')
        --end;
    const QStringView line = QStringView(m_text).sliced(m_position, end - m_position);
    m_position = following;
    m_fields.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u';') {
            m_fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (start < line.size())
        m_fields.append(line.sliced(start));
    return true;
}

bool TextsReadBackAsWritten(const std::vector<QStringView>& texts)
{
    bool highBytes = false;
    bool lossless = true;
    bool allValidUtf8 = true; // in Windows-1250, so far
    QByteArray encoded;
    for (const QStringView text : texts) {
        if (text.contains(u'\n') || !text.isValidUtf16())
            return false;
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii || !lossless)
            continue;
        highBytes = true;
        if (!allValidUtf8)
            continue;
        encoded.clear();
        Cp1250::appendEncoded(text, encoded, &lossless);
        // Lines meet at ASCII bytes, so the file is UTF-8 only if every text's bytes are.
        allValidUtf8 = QUtf8StringView(encoded).isValidUtf8();
    }
    // A text the code page cannot hold makes the file UTF-8 with its mark, which reads back whole.
    return !lossless || !highBytes || !allValidUtf8;
}

QString QuoteCacheText(const QString& text)
{
    QString inner = text;
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

QString StripFirstAndLast(QStringView field)
{
    return field.size() < 2 ? QString() : field.sliced(1, field.size() - 2).toString();
}

} // namespace bq
