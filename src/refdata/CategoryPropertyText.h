#pragma once

#include "refdata/SelectedPropertyList.h"

#include <QString>

namespace bq {

// The text form in which a listing's category-specific values travel outside the database (CSV
// files, listing templates): "id:value;" for each pair in order, Base64-encoded without padding.
// Values are not escaped, so a value holding ";" or ":" does not come back whole.

// The text form of `pairs`; no pairs give the empty text.
QString CSPValuesToText(const SelectedPropertyList& pairs);

// The pairs of a text form, in order. A part whose id is not a whole number is skipped; a part
// without ":" has an empty value; anything after a second ":" is dropped.
SelectedPropertyList CSPValuesFromText(const QString& text);

} // namespace bq
