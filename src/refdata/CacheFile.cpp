#include "refdata/CacheFile.h"

#include "core/Cp1250.h"
#include "core/TextFileLines.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

CacheFileWriter::CacheFileWriter(QString path) : m_path(std::move(path)) { }

void CacheFileWriter::writeLine(const QString& line)
{
    m_text += line;
    m_text += u"\r\n"_s;
}

bool CacheFileWriter::prepare()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = EncodeTextFileBytes(m_text);
    return m_file->write(bytes) == bytes.size() && m_file->flush();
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

QString QuoteCacheText(const QString& text)
{
    QString inner = text;
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

QString StripFirstAndLast(const QString& field)
{
    return field.size() < 2 ? QString() : field.mid(1, field.size() - 2);
}

} // namespace bq
