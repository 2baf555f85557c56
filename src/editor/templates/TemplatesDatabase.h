#pragma once

#include "core/Result.h"

namespace bq {

class AppFolders;
class DatabaseConnection;
class UserInteraction;

// Opens the templates database of the data folder ("SablonDB_a.vdb") on `connection`, laying
// it from the shipped empty one when it is missing.
Status OpenTemplatesDatabase(DatabaseConnection& connection, const AppFolders& folders, UserInteraction& ui);

} // namespace bq
