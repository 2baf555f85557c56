#pragma once

#include "core/Result.h"

#include <QString>

namespace bq {

class AppFolders;

// The program's own help, a short Hungarian manual in HTML built into the program, laid into
// the install folder as "help.html" (again when the copy there is missing or differs). Returns
// the file's path.
Result<QString> EnsureHelpFile(const AppFolders& folders);

} // namespace bq
