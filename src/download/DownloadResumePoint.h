#pragma once

#include <QString>

namespace bq {

class SettingsFile;

// Where an earlier listing download of one marketplace user broke off, kept in the settings:
// "ERP" + user name holds the product cursor ("0" or absent: none), "ERC" + user name the
// download-type mask of that run.
class DownloadResumePoint final {
public:
    DownloadResumePoint(SettingsFile& settings, QString userName);

    // The cursor to continue from: the stored one when it is a number above 1, else 1.
    qint32 cursor() const;
    bool offered() const { return cursor() > 1; }
    // The mask to continue with: the stored one when it is a number above 0, else 16 (expired
    // listings only).
    qint32 mask() const;

    // The first answered call of a download clears the point.
    void clear();
    // A run that broke off keeps where it stopped.
    void save(qint32 cursor, qint32 mask);

private:
    QString cursorKey() const { return QStringLiteral("ERP") + m_userName; }
    QString maskKey() const { return QStringLiteral("ERC") + m_userName; }

    SettingsFile& m_settings;
    QString m_userName;
};

} // namespace bq
