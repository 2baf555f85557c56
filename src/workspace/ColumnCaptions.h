#pragma once

#include <QString>

namespace bq {

// The caption a grid column shows for its field: "ID" for the field ID, the Hungarian caption
// for the known fields (matched without regard to case), else the field name itself.
QString ColumnCaption(const QString& field);

// The picture and internal columns that no grid shows.
bool IsHiddenColumn(const QString& field);

} // namespace bq
