#pragma once

#include "core/Result.h"

#include <QString>

#include <chrono>
#include <functional>

struct sqlite3;

namespace bq {

class UserInteraction;

// What the progress window says while the work runs, and the failure "Mégse" turns it into.
struct LongWorkTexts {
    QString running;
    QString cancelled;
};

// Runs `work` on the connection of `handle` on a thread of its own while the calling thread keeps
// the windows painting. When the work has not ended after `quietFor`, the progress window shows
// with "Mégse", and no other window takes input; "Mégse" stops the engine between two of its
// steps, and the work then fails with the `cancelled` text. Work that ends within `quietFor` runs
// as if it were called directly: nothing shows and no event is handled meanwhile. Nothing else
// may use the connection until this returns, so whatever paints meanwhile must not read from it.
// `cancelled`, when given, tells whether "Mégse" ended the work.
Status RunLongDatabaseWork(sqlite3* handle, UserInteraction& ui, const LongWorkTexts& texts,
                           std::chrono::milliseconds quietFor, const std::function<Status()>& work,
                           bool* cancelled = nullptr);

} // namespace bq
