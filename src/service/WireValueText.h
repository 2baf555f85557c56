#pragma once

#include "core/Result.h"
#include "service/WireSchema.h"

#include <QString>
#include <QStringList>

namespace bq {

// Wire values as readable text, for the command line.

// Sets the scalar field named by `path` ("name", or "record.name" into nested records) of
// `record` from its text form (bytes: the text itself, or "@FILE" for a file's contents).
Status SetWireFieldFromText(const WireType& type, void* record, const QString& path, const QString& value);

// One "name=value" line per scalar field; a record prints its name followed by ":" and its
// fields indented by two more blanks; an array prints its name, ":" and its count, then each
// element numbered from 1 ("[1]") with its fields indented below it. Pictures print as their
// byte count; an unset optional value as "(nincs)".
QStringList WireValueLines(const WireType& type, const void* record, int indent = 0);

} // namespace bq
