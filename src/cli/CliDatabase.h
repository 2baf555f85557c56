#pragma once

#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"

class CliContext;

// Opens the listings (or sold-items) file of the command exclusively, upgraded like the desktop
// program upgrades a file it opens: --db, else the default database of the settings. On a
// failure the reason is printed and false returned.
bool OpenCliDatabase(CliContext& context, bq::DatabaseConnection& connection, bq::DatabaseKind kind);
