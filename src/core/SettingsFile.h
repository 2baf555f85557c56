#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace bq {

// The key=value settings file: no sections, keys matched case-sensitively at the start of a
// line, the value is everything after the first "=". 8-bit text with CR LF line ends (CR LF, LF
// and a lone CR all end a line when reading), created readable and writable by its owner only (it
// may hold the remembered password digest). Programs share it: a writer holds the lock file
// beside it while it reads, changes and atomically replaces the file, and a file that exists but
// cannot be read is never written over.
class SettingsFile final {
public:
    explicit SettingsFile(QString path);

    const QString& path() const { return m_path; }

    // The value of the last line that starts with key + "="; empty when the file or key is missing
    // (or the file cannot be read).
    QString ReadSetting(const QString& key) const;
    // The same, with an unreadable file as an error.
    Result<QString> readValue(const QString& key) const;
    // Drops every line of the key and rewrites the file with key=value first.
    Status WriteSetting(const QString& key, const QString& value);

    // Drops every line of `dropKeys` and rewrites the file with `firstLines` before and
    // `lastLines` after the kept lines (used where a line must stand first or last).
    Status Rewrite(const QStringList& dropKeys, const QStringList& firstLines, const QStringList& lastLines);

    // The value as a number when it is made of digits alone, else `fallback`.
    int ReadNumber(const QString& key, int fallback) const;

    // The key of the remembered password digest: it works as the password, so it is not shown.
    static bool IsSecretKey(const QString& key);

private:
    Result<QStringList> readLines() const;
    Status writeLines(const QStringList& lines);

    QString m_path;
};

} // namespace bq
