#include "core/SettingsFile.h"

#include "core/Cp1250.h"
#include "core/TextFileLines.h"
#include "core/TextHelpers.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

bool lineHasKey(const QString& line, const QString& key)
{
    return line.size() > key.size() && line.startsWith(key) && line.at(key.size()) == u'=';
}

bool lineHasAnyKey(const QString& line, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (lineHasKey(line, key))
            return true;
    }
    return false;
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) { }

QString SettingsFile::ReadSetting(const QString& key) const
{
    QString value;
    for (const QString& line : readLines()) {
        if (lineHasKey(line, key))
            value = line.mid(key.size() + 1);
    }
    return value;
}

void SettingsFile::WriteSetting(const QString& key, const QString& value)
{
    Rewrite({key}, {key + u'=' + value}, {});
}

void SettingsFile::Rewrite(const QStringList& dropKeys, const QStringList& firstLines, const QStringList& lastLines)
{
    QStringList lines = firstLines;
    for (const QString& line : readLines()) {
        if (!lineHasAnyKey(line, dropKeys))
            lines.append(line);
    }
    lines.append(lastLines);
    writeLines(lines);
}

int SettingsFile::ReadNumber(const QString& key, int fallback) const
{
    const QString value = ReadSetting(key);
    if (value.isEmpty() || !IsDigitsOnly(value))
        return fallback;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

QStringList SettingsFile::readLines() const
{
    return ReadTextFileLines(m_path);
}

void SettingsFile::writeLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(EncodeTextFileBytes(text));
    if (file.commit())
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace bq
