#pragma once

#include <QString>

namespace bq {

// The status-bar line after a move to the waiting list: "1 234 aukció áthelyezve, 17 hibás"
// (without the second part when every listing passed the check).
QString MovedListingsText(qsizetype moved, qsizetype withFaults);

// The status-bar line after a search: "Nincs találat", else "12 találat".
QString SearchHitsText(qsizetype hits);

} // namespace bq
