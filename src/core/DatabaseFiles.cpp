#include "core/DatabaseFiles.h"

#include "core/AppFolders.h"
#include "core/DatabaseFilesListener.h"
#include "core/DatabaseTexts.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/SchemaUpgrade.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The listener calls are optional; a null listener (CLI, tests) receives nothing.
class NullListener final : public DatabaseFilesListener {};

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
    : m_folders(folders),
      m_settings(settings),
      m_ui(ui),
      m_currentListingsFile(QFileInfo(folders.workingListingsFile()).absoluteFilePath()),
      m_currentSoldFile(QFileInfo(folders.workingSoldFile()).absoluteFilePath())
{
}

QString& DatabaseFiles::currentFileOf(DatabaseKind kind)
{
    return kind == DatabaseKind::Sold ? m_currentSoldFile : m_currentListingsFile;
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

bool DatabaseFiles::OfferSave()
{
    return offerSaveFor(viewKind());
}

bool DatabaseFiles::offerSaveFor(DatabaseKind kind)
{
    if (!connectionOf(kind).isOpen() || currentFileOf(kind) != workingFileOf(kind) || visibleRows(kind) < 1)
        return true;
    const int answer = m_ui.showMessage({UserInteraction::Icon::Question, DatabaseTexts::saveCaption(),
                                         Messages().askSaveDatabase, {u"Igen"_s, u"Nem"_s}});
    if (answer == 0)
        saveAs(kind);
    return true;
}

void DatabaseFiles::Startdb()
{
    const DatabaseKind kind = viewKind();
    OfferSave();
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
    if (opened) {
        QSqlQuery query(connection.database());
        query.exec(kind == DatabaseKind::Sold ? u"Delete from QorSold"_s : u"DELETE FROM MarlioQor"_s);
    }
    currentFileOf(kind) = path;
    setMakeDefaultEnabled(false);
    announceReopened(kind, true);
    if (!opened)
        m_ui.error(Messages().databaseLoadConnectError + path);
    return opened;
}

bool DatabaseFiles::reopenPrevious(DatabaseKind kind, const QString& previous)
{
    return kind == DatabaseKind::Sold ? OpenSoldFile(previous) : OpenListingsFile(previous);
}

void DatabaseFiles::OpenDBclick()
{
    const DatabaseKind kind = viewKind();
    DatabaseConnection& connection = connectionOf(kind);
    if (kind == DatabaseKind::Listings)
        orNull(m_listener).listingsOpening();
    const QString previous = currentFileOf(kind);

    const QString chosen = m_ui.pickOpenFile(DatabaseTexts::openDialogTitle(), m_folders.documents(),
                                             {DatabaseTexts::databaseFilter(), DatabaseTexts::anyFileFilter()});
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();

    if (connection.isOpen()) {
        OfferSave();
        closeDatabase(kind);
    } else {
        orNull(m_listener).saveAsEnabled();
    }

    if (!DatabaseConnection::IsDatabaseFile(path)) {
        m_ui.error(Messages().databaseLoadWrongKind + path);
        reopenPrevious(kind, previous);
        orNull(m_listener).searchFrameShown();
        return;
    }
    if (Status opened = connection.open(path); !opened) {
        m_ui.error(Messages().databaseLoadConnectError + path + u"\r\n"_s + opened.errorText());
        reopenPrevious(kind, previous);
        orNull(m_listener).searchFrameShown();
        return;
    }
    if (connection.hasTable(MainTableOf(kind)) && UpgradeSchema(connection, kind, m_ui)) {
        setMakeDefaultEnabled(true);
        currentFileOf(kind) = path;
        announceReopened(kind, false);
    } else {
        closeDatabase(kind);
        reopenPrevious(kind, previous);
        m_ui.notice(DatabaseTexts::wrongDatabaseFile());
    }
    orNull(m_listener).searchFrameShown();
}

bool DatabaseFiles::OpenListingsFile(const QString& path)
{
    if (!QFile::exists(path))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    orNull(m_listener).listingsOpening();
    if (m_listings.isOpen()) {
        offerSaveFor(DatabaseKind::Listings);
        closeDatabase(DatabaseKind::Listings);
    } else {
        orNull(m_listener).saveAsEnabled();
    }
    bool opened = DatabaseConnection::IsDatabaseFile(absolute) && m_listings.open(absolute).ok()
        && m_listings.hasTable(ListingsTable);
    if (opened) {
        (void)UpgradeSchema(m_listings, DatabaseKind::Listings, m_ui);
        m_currentListingsFile = absolute;
    } else {
        m_listings.close();
    }
    announceReopened(DatabaseKind::Listings, true);
    orNull(m_listener).searchFrameShown();
    return opened;
}

bool DatabaseFiles::OpenSoldFile(const QString& path)
{
    if (!QFile::exists(path))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_sold.isOpen()) {
        offerSaveFor(DatabaseKind::Sold);
        closeDatabase(DatabaseKind::Sold);
    } else {
        orNull(m_listener).saveAsEnabled();
    }
    bool opened = DatabaseConnection::IsDatabaseFile(absolute) && m_sold.open(absolute).ok()
        && m_sold.hasTable(SoldTable);
    if (opened)
        m_currentSoldFile = absolute;
    else
        m_sold.close();
    announceReopened(DatabaseKind::Sold, true);
    orNull(m_listener).searchFrameShown();
    return opened;
}

void DatabaseFiles::bnExtractClick()
{
    saveAs(viewKind());
}

void DatabaseFiles::saveAs(DatabaseKind kind)
{
    DatabaseConnection& connection = connectionOf(kind);
    QString chosen = m_ui.pickSaveFile(DatabaseTexts::saveDialogTitle(), m_folders.documents(),
                                       {DatabaseTexts::databaseFilter()}, u"vdb"_s);
    if (chosen.isEmpty())
        return;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".vdb"_s;
    const QString target = QFileInfo(chosen).absoluteFilePath();
    const QString oldFile = currentFileOf(kind);
    if (target == oldFile)
        return;

    const bool wasOpen = connection.isOpen();
    Status copied = wasOpen ? connection.copyTo(target) : Status(Error{u"Az adatbázis nincs megnyitva."_s});
    if (copied) {
        closeDatabase(kind);
        copied = connection.open(target);
        if (!copied)
            (void)connection.open(oldFile);
    }
    if (!copied) {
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
    const QString text = failed
        ? texts.saveAsFailedStart + quoted(oldFile) + texts.saveAsFailedMiddle + u"\r\n"_s + quoted(newFile)
        : texts.saveAsDoneStart + quoted(oldFile) + texts.saveAsDoneMiddle + u"\r\n"_s + quoted(newFile);
    m_ui.showMessage({failed ? UserInteraction::Icon::Error : UserInteraction::Icon::Information,
                      DatabaseTexts::saveCaption(), text, {DatabaseTexts::saveButton()}});
}

void DatabaseFiles::MakeDefaultDbClick()
{
    if (m_soldView)
        m_settings.WriteSetting(u"GSD"_s, EncodeBase64Text(m_currentSoldFile));
    else
        m_settings.WriteSetting(u"GDD"_s, EncodeBase64Text(m_currentListingsFile));
    m_ui.notice(DatabaseTexts::madeDefault());
}

} // namespace bq
