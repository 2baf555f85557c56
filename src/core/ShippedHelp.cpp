/*
 * Writes the help built into the resources to the install folder unless a file with exactly the
 * same bytes is already there, so a changed or stale copy is replaced while an identical one is
 * left untouched.
 */
#include "core/ShippedHelp.h"

#include "core/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

Result<QString> EnsureHelpFile(const AppFolders& folders)
{
    QFile builtIn(u":/help/help.html"_s);
    if (!builtIn.open(QIODevice::ReadOnly))
        return Error{u"A súgó nem található a programban."_s};
    const QByteArray help = builtIn.readAll();
    const QString path = folders.helpFile();
    QFile present(path);
    // A file that cannot be opened counts as different and is written over.
    if (present.open(QIODevice::ReadOnly) && present.readAll() == help)
        return path;
    QDir().mkpath(folders.installDir());
    QSaveFile target(path);
    // A short write also counts as failure; without a commit the new file is discarded and any old
    // copy stays.
    if (!target.open(QIODevice::WriteOnly) || target.write(help) != help.size() || !target.commit())
        return Error{u"A súgó nem írható ki: "_s + path};
    return path;
}

} // namespace bq
