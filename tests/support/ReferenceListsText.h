#pragma once

#include "refdata/ReferenceLists.h"

#include <QStringList>

// Everything the reference lists hold, one line per entry, for comparing two loadings of them.
QStringList ReferenceListsText(const bq::ReferenceLists& lists);
