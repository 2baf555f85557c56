#pragma once

#include "core/Result.h"

namespace bq {

class AppFolders;

// Lays the preview template built into the program into the install folder when it has none;
// a template the seller changed stays as it is.
Status EnsureShippedPreviewTemplate(const AppFolders& folders);

} // namespace bq
