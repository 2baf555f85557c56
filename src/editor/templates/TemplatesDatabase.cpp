/*
 * Lays the working copy of the templates file when it is needed, then opens it on the connection
 * with no schema check. A failure to lay the copy is returned unchanged. A failed open becomes an
 * error that names the file with native separators, plus the engine's text on a new line when
 * there is any.
 */
#include "editor/templates/TemplatesDatabase.h"

#include "core/AppFolders.h"
#include "core/DatabaseConnection.h"
#include "core/OpenDatabaseFile.h"
#include "core/WorkingCopies.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace bq {

Status OpenTemplatesDatabase(DatabaseConnection& connection, const AppFolders& folders, UserInteraction& ui)
{
    if (Status laid = EnsureTemplatesCopy(folders); !laid)
        return laid;
    const DatabaseOpenResult opened
        = OpenDatabaseFile(connection, folders.workingTemplatesFile(), DatabaseKind::Templates, ui, SchemaCheck::None);
    if (opened)
        return {};
    QString text
        = u"A sablonok adatbázisa nem nyitható meg: "_s + QDir::toNativeSeparators(folders.workingTemplatesFile());
    if (!opened.error().engineText.isEmpty())
        text += u"\n"_s + opened.error().engineText;
    return Error{text};
}

} // namespace bq
