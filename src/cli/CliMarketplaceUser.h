#pragma once

#include <optional>

class CliContext;

// Logs in to the marketplace as the other service commands do (--user/--password, else the
// remembered credentials) for a command that works on the user's own data; the user's id, or
// nothing once the reason was printed.
std::optional<int> LoggedInUserId(CliContext& context);
