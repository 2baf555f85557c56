#include "refdata/CacheFile.h"

#include "core/Cp1250.h"
#include "core/TextFileLines.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

CacheFileWriter::CacheFileWriter(QString path) : m_path(std::move(path)) { }

void CacheFileWriter::writeLine(const QString& line)
{
    if (!m_utf8) {
        bool lossless = true;
        QByteArray encoded = Cp1250::encode(line, &lossless);
        if (lossless) {
            m_bytes += encoded;
            m_bytes += "\r\n";
            return;
        }
        // Every line so far fitted the code page, so it reads back exactly.
        m_bytes = "\xEF\xBB\xBF" + Cp1250::decode(m_bytes).toUtf8();
        m_utf8 = true;
    }
    m_bytes += line.toUtf8();
    m_bytes += "\r\n";
}

bool CacheFileWriter::prepare()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly))
        return false;
    return m_file->write(m_bytes) == m_bytes.size() && m_file->flush();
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
