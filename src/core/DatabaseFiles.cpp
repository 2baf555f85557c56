/*
 * Keeps the listings and sold-items databases of one run. Each kind has a connection and a current
 * file, which starts as its working copy. The methods offer to save, close, open the emptied
 * working copy, a chosen file or a named file, save a copy and reopen it, or record the current
 * file as the default. The listener hears before each close and after each reopen, and dialogs go
 * through UserInteraction.
 */
#include "core/DatabaseFiles.h"

#include "core/AppFolders.h"
#include "core/DatabaseFilesListener.h"
#include "core/DatabaseTexts.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/OpenDatabaseFile.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The listener calls are optional; a null listener (CLI, tests) receives nothing.
class NullListener final : public DatabaseFilesListener { };

// NullListener overrides nothing, so each call runs the base class's own body; the static serves
// every DatabaseFiles that has no listener.
DatabaseFilesListener& orNull(DatabaseFilesListener* listener)
{
    static NullListener none;
    return listener ? *listener : none;
}

QString quoted(const QString& path)
{
    return u'\'' + path + u'\'';
}

} // namespace

DatabaseFiles::DatabaseFiles(const AppFolders& folders, SettingsFile& settings, UserInteraction& ui)
    : m_folders(folders)
    , m_ui(ui)
    , m_defaults(settings)
    , m_currentListingsFile(QFileInfo(folders.workingListingsFile()).absoluteFilePath())
    , m_currentSoldFile(QFileInfo(folders.workingSoldFile()).absoluteFilePath())
{
}

QString& DatabaseFiles::currentFileOf(DatabaseKind kind)
{
    // Any kind other than Sold is treated as listings.
    return kind == DatabaseKind::Sold ? m_currentSoldFile : m_currentListingsFile;
}

const QString& DatabaseFiles::currentFile(DatabaseKind kind) const
{
    return kind == DatabaseKind::Sold ? m_currentSoldFile : m_currentListingsFile;
}

bool DatabaseFiles::isCurrentDefault(DatabaseKind kind) const
{
    return m_defaults.isDefault(kind, currentFile(kind));
}

QString DatabaseFiles::workingFileOf(DatabaseKind kind) const
{
    const QString file = kind == DatabaseKind::Sold ? m_folders.workingSoldFile() : m_folders.workingListingsFile();
    return QFileInfo(file).absoluteFilePath();
}

qint64 DatabaseFiles::visibleRows(DatabaseKind kind)
{
    if (kind == DatabaseKind::Sold)
        return m_sold.rowCount(SoldTable, u"deleted IS NULL OR deleted <> 1"_s);
    return m_listings.rowCount(ListingsTable);
}

void DatabaseFiles::closeDatabase(DatabaseKind kind)
{
    // The listener hears before the connection closes, while it is still open.
    if (kind == DatabaseKind::Sold)
        orNull(m_listener).soldAboutToClose();
    else
        orNull(m_listener).listingsAboutToClose();
    connectionOf(kind).close();
}

void DatabaseFiles::announceReopened(DatabaseKind kind, bool allGrids)
{
    if (kind == DatabaseKind::Sold)
        orNull(m_listener).soldReopened();
    else
        orNull(m_listener).listingsReopened(allGrids);
}

void DatabaseFiles::setMakeDefaultEnabled(bool enabled)
{
    m_makeDefaultEnabled = enabled;
    orNull(m_listener).makeDefaultEnabledChanged(enabled);
}

bool DatabaseFiles::OfferSave(DatabaseKind kind)
{
    (void)OfferSaveBeforeEmptying(kind);
    // Callers go on whatever the answer was and whether or not the save worked.
    return true;
}

bool DatabaseFiles::OfferSaveBeforeEmptying(DatabaseKind kind)
{
    // Offers a save only when the open file is the working copy and shows at least one row, since
    // reopening the working copy deletes its rows.
    if (!connectionOf(kind).isOpen() || currentFileOf(kind) != workingFileOf(kind) || visibleRows(kind) < 1)
        return true;
    const int answer = m_ui.showMessage({UserInteraction::Icon::Question,
                                         DatabaseTexts::saveCaption(),
                                         Messages().askSaveDatabase,
                                         {u"Igen"_s, u"Nem"_s}});
    // Only the first button saves; any other answer, closing the box included, goes on without
    // saving.
    if (answer != 0)
        return true;
    const QString before = currentFileOf(kind);
    SaveAs(kind);
    // A successful save opens the saved file in place of the working copy.
    return currentFileOf(kind) != before;
}

void DatabaseFiles::NewDatabase(DatabaseKind kind)
{
    // Offers a save, closes, then reopens the working copy, which OpenWorkingCopy empties.
    OfferSave(kind);
    if (connectionOf(kind).isOpen())
        closeDatabase(kind);
    (void)OpenWorkingCopy(kind);
}

Status DatabaseFiles::OpenWorkingCopy(DatabaseKind kind)
{
    DatabaseConnection& connection = connectionOf(kind);
    if (connection.isOpen())
        closeDatabase(kind);
    const QString path = workingFileOf(kind);
    if (kind == DatabaseKind::Listings)
        orNull(m_listener).listingsOpening();
    Status opened = connection.open(path);
    // On success every row is deleted, so a "new" database is the emptied working copy.
    if (opened) {
        QSqlQuery query(connection.database());
        query.exec(kind == DatabaseKind::Sold ? u"Delete from QorSold"_s : u"DELETE FROM MarlioQor"_s);
    }
    // Recorded even when opening failed, and the listeners are told in both cases before the error
    // is shown.
    currentFileOf(kind) = path;
    // The working copy cannot be made the default, so that action is switched off.
    setMakeDefaultEnabled(false);
    announceReopened(kind, true);
    if (!opened)
        m_ui.error(Messages().databaseLoadConnectError + path);
    return opened;
}

bool DatabaseFiles::reopenPrevious(DatabaseKind kind, const QString& previous)
{
    return OpenFile(kind, previous);
}

bool DatabaseFiles::OpenChosenFile(DatabaseKind kind)
{
    DatabaseConnection& connection = connectionOf(kind);
    if (kind == DatabaseKind::Listings)
        orNull(m_listener).listingsOpening();
    const QString previous = currentFileOf(kind);

    const QString chosen = m_ui.pickOpenFile(DatabaseTexts::openDialogTitle(), m_folders.documents(),
                                             {DatabaseTexts::databaseFilter(), DatabaseTexts::anyFileFilter()});
    // A cancelled dialog returns before anything closes, so the current database stays open.
    if (chosen.isEmpty())
        return false;

    if (connection.isOpen()) {
        OfferSave(kind);
        closeDatabase(kind);
    } else {
        // With nothing open yet, the listener is told that Save As becomes possible.
        orNull(m_listener).saveAsEnabled();
    }

    const DatabaseOpenResult opened = OpenDatabaseFile(connection, chosen, kind, m_ui);
    if (opened) {
        setMakeDefaultEnabled(true);
        currentFileOf(kind) = opened->path;
        announceReopened(kind, false);
        return true;
    }
    // Each failure ends by reopening the previous file by name. The wrong-kind and upgrade cases
    // close first and report with a notice rather than an error. Every path after a choice returns
    // true; only a cancel returns false.
    switch (opened.error().failure) {
    case DatabaseOpenFailure::NotADatabase:
    case DatabaseOpenFailure::CannotOpen:
        m_ui.error(opened.errorText());
        reopenPrevious(kind, previous);
        break;
    case DatabaseOpenFailure::WrongKind:
    case DatabaseOpenFailure::UpgradeFailed:
        closeDatabase(kind);
        reopenPrevious(kind, previous);
        m_ui.notice(opened.errorText());
        break;
    }
    return true;
}

bool DatabaseFiles::OpenFile(DatabaseKind kind, const QString& path)
{
    // A missing file returns false before anything is closed.
    if (!QFile::exists(path))
        return false;
    DatabaseConnection& connection = connectionOf(kind);
    if (kind == DatabaseKind::Listings)
        orNull(m_listener).listingsOpening();
    if (connection.isOpen()) {
        OfferSave(kind);
        closeDatabase(kind);
    } else {
        orNull(m_listener).saveAsEnabled();
    }
    // A file opened by name (the default at start-up, or the previous file after a refused
    // choice) stays open when its upgrade fails; a sold-items file is taken as it is.
    const SchemaCheck check = kind == DatabaseKind::Sold ? SchemaCheck::None : SchemaCheck::UpgradeIfPossible;
    const DatabaseOpenResult opened = OpenDatabaseFile(connection, path, kind, m_ui, check);
    if (opened)
        currentFileOf(kind) = opened->path;
    // The listeners are told even when opening failed; the current file then keeps its earlier
    // value.
    announceReopened(kind, true);
    return opened.ok();
}

void DatabaseFiles::SaveAs(DatabaseKind kind)
{
    DatabaseConnection& connection = connectionOf(kind);
    QString chosen = m_ui.pickSaveFile(DatabaseTexts::saveDialogTitle(), m_folders.documents(),
                                       {DatabaseTexts::databaseFilter()}, u"vdb"_s);
    if (chosen.isEmpty())
        return;
    // A name without a suffix gets ".vdb": "backup" becomes "backup.vdb", while "a.db" is kept as
    // it is.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".vdb"_s;
    const QString target = QFileInfo(chosen).absoluteFilePath();
    const QString oldFile = currentFileOf(kind);
    // Saving onto the current file does nothing and shows no report.
    if (target == oldFile)
        return;

    const bool wasOpen = connection.isOpen();
    // The copy is taken while the file is open; then the connection closes and opens the copy. If
    // that open fails, the old file is reopened and the failure is reported.
    Status copied = wasOpen ? connection.copyTo(target) : Status(Error{u"Az adatbázis nincs megnyitva."_s});
    if (copied) {
        closeDatabase(kind);
        copied = connection.open(target);
        if (!copied)
            (void)connection.open(oldFile);
    }
    if (!copied) {
        // On failure the current file stays the old one and the listeners are not told.
        showSaveReport(true, oldFile, target);
        return;
    }
    currentFileOf(kind) = target;
    showSaveReport(false, oldFile, target);
    setMakeDefaultEnabled(true);
    announceReopened(kind, true);
}

void DatabaseFiles::showSaveReport(bool failed, const QString& oldFile, const QString& newFile)
{
    const MessageTable& texts = Messages();
    // Start text, 'old', middle text, a CRLF, then 'new': both paths are in single quotes.
    const QString text = failed
        ? texts.saveAsFailedStart + quoted(oldFile) + texts.saveAsFailedMiddle + u"\r\n"_s + quoted(newFile)
        : texts.saveAsDoneStart + quoted(oldFile) + texts.saveAsDoneMiddle + u"\r\n"_s + quoted(newFile);
    m_ui.showMessage({failed ? UserInteraction::Icon::Error : UserInteraction::Icon::Information,
                      DatabaseTexts::saveCaption(),
                      text,
                      {DatabaseTexts::saveButton()}});
}

void DatabaseFiles::MakeDefault(DatabaseKind kind)
{
    // makeDefault's error text is shown as it is; on success a notice follows.
    if (Status made = m_defaults.makeDefault(kind, currentFileOf(kind)); !made) {
        m_ui.error(made.errorText());
        return;
    }
    m_ui.notice(DatabaseTexts::madeDefault());
}

} // namespace bq
