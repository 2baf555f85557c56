#pragma once

#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"

#include <QString>

namespace bq {

class AppFolders;
class DatabaseFilesListener;
class SettingsFile;
class UserInteraction;

// The listings and sold-items databases of the running program and the file operations on
// them: new, open, save as, make default, the save prompt and the upgrade of old files. Each
// operation works on the sold-items database while the sold-items view is shown, otherwise on
// the listings database.
class DatabaseFiles final {
public:
    DatabaseFiles(const AppFolders& folders, SettingsFile& settings, UserInteraction& ui);

    void setListener(DatabaseFilesListener* listener) { m_listener = listener; }
    void setSoldViewShown(bool shown) { m_soldView = shown; }
    bool soldViewShown() const { return m_soldView; }

    DatabaseConnection& listings() { return m_listings; }
    DatabaseConnection& sold() { return m_sold; }
    const QString& currentListingsFile() const { return m_currentListingsFile; }
    const QString& currentSoldFile() const { return m_currentSoldFile; }
    bool makeDefaultEnabled() const { return m_makeDefaultEnabled; }

    // "Új adatbázis": offers to save, then empties the working copy and opens it.
    void Startdb();
    // Empties the working copy of `kind` and opens it.
    Status OpenWorkingCopy(DatabaseKind kind);
    // "Adatbázis betöltése": asks for a file and opens it as the database of the current view.
    void OpenDBclick();
    // Opens a given file; false when it does not exist or cannot be opened as a listings file.
    bool OpenListingsFile(const QString& path);
    bool OpenSoldFile(const QString& path);
    // "Adatbázis mentése másként".
    void bnExtractClick();
    // "Adatbázis alapértelmezetté tétele".
    void MakeDefaultDbClick();
    // Asks whether to save a working copy that holds rows; tells whether the caller may go on.
    bool OfferSave();

private:
    bool offerSaveFor(DatabaseKind kind);
    void saveAs(DatabaseKind kind);
    DatabaseKind viewKind() const { return m_soldView ? DatabaseKind::Sold : DatabaseKind::Listings; }
    DatabaseConnection& connectionOf(DatabaseKind kind) { return kind == DatabaseKind::Sold ? m_sold : m_listings; }
    QString& currentFileOf(DatabaseKind kind);
    QString workingFileOf(DatabaseKind kind) const;
    qint64 visibleRows(DatabaseKind kind);
    void closeDatabase(DatabaseKind kind);
    void announceReopened(DatabaseKind kind, bool allGrids);
    void setMakeDefaultEnabled(bool enabled);
    bool reopenPrevious(DatabaseKind kind, const QString& previous);
    void showSaveReport(bool failed, const QString& oldFile, const QString& newFile);

    const AppFolders& m_folders;
    SettingsFile& m_settings;
    UserInteraction& m_ui;
    DatabaseFilesListener* m_listener = nullptr;
    DatabaseConnection m_listings{QStringLiteral("listings")};
    DatabaseConnection m_sold{QStringLiteral("sold")};
    QString m_currentListingsFile;
    QString m_currentSoldFile;
    bool m_soldView = false;
    bool m_makeDefaultEnabled = false;
};

} // namespace bq
