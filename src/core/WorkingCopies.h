#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace bq {

class AppFolders;

// Prepares the data folder at every start: the templates copy is kept across runs, the
// listings and sold-items copies start empty again. A copy that still holds rows (the last run
// crashed, was killed or was shut down before saving) is first kept beside it as the previous
// session's copy, replacing the one kept before. Returns the paths of the copies kept this way.
// Only a data folder that cannot be made is an error; copy failures show up when the copy is
// opened.
Result<QStringList> PrepareWorkingCopies(const AppFolders& folders);

// The previous session's copy kept beside a working copy ("TmpDB_a.vdb" → "TmpDB_a_elozo.vdb").
QString PreviousSessionCopy(const QString& workingCopy);

// What the start-up tells the seller about the kept copies (empty when none were kept).
QString KeptCopiesText(const QStringList& keptCopies);

// Lays the templates copy into the data folder when it is missing (a program that does not
// prepare the other copies, such as the command line, needs only this one).
Status EnsureTemplatesCopy(const AppFolders& folders);

} // namespace bq
