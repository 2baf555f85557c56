#pragma once

#include "core/EmptyDatabases.h"

#include <QStringList>

namespace bq {

class DatabaseConnection;
class UserInteraction;

// Brings the main table of an older database file up to the current columns; when the file is
// of the oldest layout (no product flags yet) its old columns are converted into the flags.
// All of it runs in one transaction: a failure leaves the file as it was. `added` receives the
// names of the columns that were added.
bool UpgradeSchema(DatabaseConnection& connection, DatabaseKind kind, UserInteraction& ui,
                   QStringList* added = nullptr);

} // namespace bq
