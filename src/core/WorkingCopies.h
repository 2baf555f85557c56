#pragma once

#include "core/Result.h"

namespace bq {

class AppFolders;

// Prepares the data folder at every start: the templates copy is kept across runs, the
// listings and sold-items copies start empty again. Only a data folder that cannot be made
// is an error; copy failures show up when the copy is opened.
Status PrepareWorkingCopies(const AppFolders& folders);

// Lays the templates copy into the data folder when it is missing (a program that does not
// prepare the other copies, such as the command line, needs only this one).
Status EnsureTemplatesCopy(const AppFolders& folders);

} // namespace bq
