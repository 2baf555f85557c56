#pragma once

#include "core/DatabaseConnection.h"
#include "core/DefaultDatabases.h"
#include "core/EmptyDatabases.h"

#include <QString>

namespace bq {

class AppFolders;
class DatabaseFilesListener;
class SettingsFile;
class UserInteraction;

// The listings and sold-items databases of the running program and the file operations on
// them: new, open, save as, make default, the save prompt and the upgrade of old files. Every
// operation names the kind of database it works on.
class DatabaseFiles final {
public:
    DatabaseFiles(const AppFolders& folders, SettingsFile& settings, UserInteraction& ui);

    void setListener(DatabaseFilesListener* listener) { m_listener = listener; }

    DatabaseConnection& listings() { return m_listings; }
    DatabaseConnection& sold() { return m_sold; }
    const QString& currentListingsFile() const { return m_currentListingsFile; }
    const QString& currentSoldFile() const { return m_currentSoldFile; }
    const QString& currentFile(DatabaseKind kind) const;
    bool makeDefaultEnabled() const { return m_makeDefaultEnabled; }
    const DefaultDatabases& defaults() const { return m_defaults; }
    // True when the open file of `kind` is its default file.
    bool isCurrentDefault(DatabaseKind kind) const;

    // "Új adatbázis": offers to save, then empties the working copy and opens it.
    void NewDatabase(DatabaseKind kind);
    // Empties the working copy of `kind` and opens it.
    Status OpenWorkingCopy(DatabaseKind kind);
    // "Adatbázis betöltése": asks for a file and opens it; false when no file was chosen.
    bool OpenChosenFile(DatabaseKind kind);
    // Opens a given file; false when it does not exist or cannot be opened as a file of `kind`.
    bool OpenFile(DatabaseKind kind, const QString& path);
    // "Adatbázis mentése másként".
    void SaveAs(DatabaseKind kind);
    // "Adatbázis alapértelmezetté tétele".
    void MakeDefault(DatabaseKind kind);
    // Asks whether to save a working copy that holds rows; tells whether the caller may go on.
    bool OfferSave(DatabaseKind kind);
    // The same before the working copy is emptied: false when the seller wanted it saved ("Igen")
    // but it was not (the save dialog cancelled or the copy failed), so its rows must stay.
    bool OfferSaveBeforeEmptying(DatabaseKind kind);

private:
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
    UserInteraction& m_ui;
    DefaultDatabases m_defaults;
    DatabaseFilesListener* m_listener = nullptr;
    DatabaseConnection m_listings{QStringLiteral("listings")};
    DatabaseConnection m_sold{QStringLiteral("sold")};
    QString m_currentListingsFile;
    QString m_currentSoldFile;
    bool m_makeDefaultEnabled = false;
};

} // namespace bq
