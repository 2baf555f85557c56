#include "core/WorkingCopies.h"

#include "core/AppFolders.h"
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/ShippedPreviewTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// A copy that another running program holds open is left alone: replacing the file under it
// would silently throw away that program's work.
bool heldByAnotherProgram(const QString& path)
{
    if (!DatabaseConnection::IsDatabaseFile(path))
        return false;
    DatabaseConnection probe(u"probe"_s);
    return !probe.open(path).ok();
}

// True when the copy's main table holds a row; a file that cannot be read counts as holding
// rows, so that nothing is thrown away on a guess.
bool holdsRows(const QString& path, const QString& table)
{
    if (!QFileInfo::exists(path))
        return false;
    if (!DatabaseConnection::IsDatabaseFile(path))
        return QFileInfo(path).size() > 0;
    DatabaseConnection probe(u"probe"_s);
    if (!probe.open(path).ok())
        return true;
    QSqlQuery query(probe.database());
    if (!query.exec(u"SELECT EXISTS (SELECT 1 FROM "_s + table + u')') || !query.next())
        return probe.hasTable(table);
    return query.value(0).toBool();
}

// Keeps a working copy that holds rows as the previous session's copy; true when it did.
bool keepAsPreviousSession(const QString& workingCopy, const QString& table)
{
    if (!holdsRows(workingCopy, table))
        return false;
    const QString previous = PreviousSessionCopy(workingCopy);
    QFile::remove(previous);
    return QFile::rename(workingCopy, previous);
}

void copyOver(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (QFile::copy(from, to))
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

Result<QStringList> PrepareWorkingCopies(const AppFolders& folders)
{
    if (!QDir().mkpath(folders.dataDir()))
        return Error{u"Az adatmappa nem hozható létre: "_s + QDir::toNativeSeparators(folders.dataDir())};
    (void)EnsureShippedDatabases(folders);
    (void)EnsureShippedPreviewTemplate(folders);
    if (!heldByAnotherProgram(folders.workingTemplatesFile()))
        (void)EnsureTemplatesCopy(folders);
    QStringList kept;
    const std::pair<QString, QString> emptied[] = {
        {folders.shippedSoldFile(), folders.workingSoldFile()},
        {folders.shippedListingsFile(), folders.workingListingsFile()},
    };
    for (const auto& [shipped, working] : emptied) {
        if (heldByAnotherProgram(working))
            continue;
        const QString table = working == folders.workingSoldFile() ? MainTableOf(DatabaseKind::Sold)
                                                                   : MainTableOf(DatabaseKind::Listings);
        if (keepAsPreviousSession(working, table))
            kept.append(QFileInfo(PreviousSessionCopy(working)).absoluteFilePath());
        else if (QFileInfo::exists(working) && holdsRows(working, table))
            continue; // could not be kept: left in place rather than emptied
        copyOver(shipped, working);
    }
    return kept;
}

QString PreviousSessionCopy(const QString& workingCopy)
{
    const QFileInfo info(workingCopy);
    return info.dir().filePath(info.completeBaseName() + u"_elozo."_s + info.suffix());
}

QString KeptCopiesText(const QStringList& keptCopies)
{
    if (keptCopies.isEmpty())
        return {};
    return u"Az előző futás nem mentett munkapéldányát a program megőrizte; az „Adatbázis betöltése” menüponttal "
           "nyitható meg:\r\n"_s
        + QDir::toNativeSeparators(keptCopies.join(u"\r\n"_s));
}

Status EnsureTemplatesCopy(const AppFolders& folders)
{
    if (QFile::exists(folders.workingTemplatesFile()))
        return {};
    if (!QDir().mkpath(folders.dataDir()))
        return Error{u"Az adatmappa nem hozható létre: "_s + QDir::toNativeSeparators(folders.dataDir())};
    if (!QFile::exists(folders.shippedTemplatesFile())) {
        if (Status shipped = EnsureShippedDatabases(folders); !shipped)
            return shipped;
    }
    copyOver(folders.shippedTemplatesFile(), folders.workingTemplatesFile());
    if (!QFile::exists(folders.workingTemplatesFile()))
        return Error{u"A sablonok adatbázisa nem hozható létre: "_s
                     + QDir::toNativeSeparators(folders.workingTemplatesFile())};
    return {};
}

} // namespace bq
