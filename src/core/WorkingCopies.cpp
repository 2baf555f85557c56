#include "core/WorkingCopies.h"

#include "core/AppFolders.h"
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/ShippedPreviewTemplate.h"

#include <QDir>
#include <QFile>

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

void copyOver(const QString& from, const QString& to)
{
    if (heldByAnotherProgram(to))
        return;
    QFile::remove(to);
    if (QFile::copy(from, to))
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

Status PrepareWorkingCopies(const AppFolders& folders)
{
    if (!QDir().mkpath(folders.dataDir()))
        return Error{u"Az adatmappa nem hozható létre: "_s + QDir::toNativeSeparators(folders.dataDir())};
    (void)EnsureShippedDatabases(folders);
    (void)EnsureShippedPreviewTemplate(folders);
    (void)EnsureTemplatesCopy(folders);
    copyOver(folders.shippedSoldFile(), folders.workingSoldFile());
    copyOver(folders.shippedListingsFile(), folders.workingListingsFile());
    return {};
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
