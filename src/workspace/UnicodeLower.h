#pragma once

class QSqlDatabase;

namespace bq {

// Makes lower() of the connection fold every letter, not only A to Z, so that a search for
// "új" finds "Új ÁRU". Searches lower the typed text with the same rules. Safe to call again.
void InstallUnicodeLower(const QSqlDatabase& db);

} // namespace bq
