#pragma once

#include <QString>
#include <QStringList>

namespace bq {

// The key=value settings file: no sections, keys matched case-sensitively at the start of a
// line, the value is everything after the first "=". 8-bit text with CR LF line ends, created
// readable and writable by its owner only (it may hold the remembered password digest).
class SettingsFile final {
public:
    explicit SettingsFile(QString path);

    const QString& path() const { return m_path; }

    // The value of the last line that starts with key + "="; empty when the file or key is missing.
    QString ReadSetting(const QString& key) const;
    // Drops every line of the key and rewrites the file with key=value first.
    void WriteSetting(const QString& key, const QString& value);

    // Drops every line of `dropKeys` and rewrites the file with `firstLines` before and
    // `lastLines` after the kept lines (used where a line must stand first or last).
    void Rewrite(const QStringList& dropKeys, const QStringList& firstLines, const QStringList& lastLines);

    // The value as a number when it is made of digits alone, else `fallback`.
    int ReadNumber(const QString& key, int fallback) const;

private:
    QStringList readLines() const;
    void writeLines(const QStringList& lines);

    QString m_path;
};

} // namespace bq
