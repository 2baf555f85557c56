/*
 * Reads and rewrites a key=value settings file line by line. Reads go through readLines, which
 * loads the decoded text, turns every line end into LF and splits it. A key matches only a line
 * that starts with the key followed directly by "=". Rewrite holds a lock file, rereads the
 * current lines, drops those of the given keys and passes the rest to writeLines, which replaces
 * the whole file and gives it owner-only permissions.
 */
#include "core/SettingsFile.h"

#include "core/Cp1250.h"
#include "core/TextFileLines.h"
#include "core/TextHelpers.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

bool lineHasKey(const QString& line, const QString& key)
{
    // For key "GUI", "GUI=7" matches but "GUIX=7" and a bare "GUI" do not; the length check keeps
    // at() inside the line.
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

// How long a writer waits for another one to finish with the file.
constexpr int LockWaitMs = 10000;

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) { }

QString SettingsFile::ReadSetting(const QString& key) const
{
    const Result<QString> value = readValue(key);
    return value ? *value : QString();
}

Result<QString> SettingsFile::readValue(const QString& key) const
{
    const Result<QStringList> lines = readLines();
    if (!lines)
        return lines.error();
    QString value;
    // Every line is scanned, so the last match wins: "A=1" then "A=2" gives "2".
    for (const QString& line : *lines) {
        if (lineHasKey(line, key))
            value = line.mid(key.size() + 1);
    }
    return value;
}

Status SettingsFile::WriteSetting(const QString& key, const QString& value)
{
    return Rewrite({key}, {key + u'=' + value}, {});
}

Status SettingsFile::Rewrite(const QStringList& dropKeys, const QStringList& firstLines, const QStringList& lastLines)
{
    QLockFile lock(m_path + u".lock"_s);
    // Waits up to LockWaitMs; the lock is released when `lock` leaves scope, after the write.
    if (!lock.tryLock(LockWaitMs))
        return Error{u"A beállításfájl nem írható, mert nem zárolható: %1"_s.arg(m_path)};
    // Reading again under the lock keeps any lines another writer added meanwhile.
    const Result<QStringList> kept = readLines();
    if (!kept)
        return Error{u"A beállításfájl nem olvasható, ezért nem íródott felül: %1"_s.arg(m_path)};
    QStringList lines = firstLines;
    for (const QString& line : *kept) {
        if (!lineHasAnyKey(line, dropKeys))
            lines.append(line);
    }
    lines.append(lastLines);
    return writeLines(lines);
}

int SettingsFile::ReadNumber(const QString& key, int fallback) const
{
    const QString value = ReadSetting(key);
    // IsDigitsOnly rejects a sign, so "-5" gives the fallback; toInt still fails on too many
    // digits, such as "99999999999".
    if (value.isEmpty() || !IsDigitsOnly(value))
        return fallback;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

bool SettingsFile::IsSecretKey(const QString& key)
{
    return key == u"PS";
}

Result<QStringList> SettingsFile::readLines() const
{
    Result<QString> text = ReadTextFileText(m_path);
    if (!text)
        return text.error();
    QString lines = *text;
    // CR LF is replaced first so it becomes one line end, not two.
    lines.replace(u"\r\n"_s, u"\n"_s);
    lines.replace(u'\r', u'\n');
    QStringList split = lines.split(u'\n');
    // A final line end leaves an empty last item; dropping it keeps each rewrite from adding a
    // blank line, and a missing file gives no lines.
    if (!split.isEmpty() && split.last().isEmpty())
        split.removeLast();
    return split;
}

Status SettingsFile::writeLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    // Written beside the file and renamed over it: a reader sees the old or the new file whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{u"A beállításfájl nem írható: %1 (%2)"_s.arg(m_path, file.errorString())};
    // Owner-only read and write are set on the file being written and again on the path after
    // commit.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(EncodeTextFileBytes(text));
    if (!file.commit())
        return Error{u"A beállításfájl nem írható: %1 (%2)"_s.arg(m_path, file.errorString())};
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

} // namespace bq
