#pragma once

#include <QString>

namespace bq {

// The folders and fixed files of one installation, all below the base folder.
class AppFolders final {
public:
    // `base` is the base folder; empty means relative to the current folder.
    AppFolders(QString base, QString documents);

    // The base folder from --base, else BRONTALQOR_BASE, else the user's data folder.
    static QString ResolveBase(const QString& commandLineBase);
    static QString DocumentsFolder();

    const QString& base() const { return m_base; }
    const QString& documents() const { return m_documents; }

    QString dataDir() const;    // MarlioQor/data
    QString installDir() const; // MarlioQor/install
    QString dataFile(const QString& name) const;
    QString installFile(const QString& name) const;

    QString settingsFile() const { return dataFile(QStringLiteral("defaults.ini")); }
    QString workingListingsFile() const { return dataFile(QStringLiteral("TmpDB_a.vdb")); }
    QString workingSoldFile() const { return dataFile(QStringLiteral("SoldDB_a.vdb")); }
    QString workingTemplatesFile() const { return dataFile(QStringLiteral("SablonDB_a.vdb")); }
    QString shippedListingsFile() const { return installFile(QStringLiteral("TmpDB.adb")); }
    QString shippedSoldFile() const { return installFile(QStringLiteral("SoldDB.adb")); }
    QString shippedTemplatesFile() const { return installFile(QStringLiteral("SablonDB.adb")); }
    QString helpFile() const { return installFile(QStringLiteral("help.html")); }
    QString previewTemplateFile() const { return installFile(QStringLiteral("preview.html")); }

private:
    QString m_base;      // ends with "/" unless empty
    QString m_documents; // ends with "/" unless empty
};

} // namespace bq
