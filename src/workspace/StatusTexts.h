#pragma once

#include <QString>

namespace bq {

// The status-bar line after a move to the waiting list: "1 234 aukció áthelyezve, 17 hibás"
// (without the second part when every listing passed the check).
QString MovedListingsText(qsizetype moved, qsizetype withFaults);

// The status-bar line after a search: "Nincs találat", else "12 találat".
QString SearchHitsText(qsizetype hits);

// The progress window's line while a list that takes long is made, and the failure of a list
// whose making was cancelled with "Mégse".
QString ListInProgressText();
QString ListCancelledText();

} // namespace bq
