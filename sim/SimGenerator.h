#pragma once

#include "SimStore.h"
#include "core/Result.h"

namespace sim {

// Large data for benchmarks, added to a seeded store until it holds the wanted amount (running
// the same option twice adds nothing the second time).

// Adds category subtrees four levels deep until the tree has `total` categories.
bq::Status GenerateCategories(SimStore& store, qint64 total);
// Adds category-specific properties until there are `total`, every second one a list with five
// options and every tenth mandatory, each attached to a few leaf categories.
bq::Status GenerateProperties(SimStore& store, qint64 total);
// Adds listings of the demo account until it has `total`, each with `pictures` pictures.
bq::Status GenerateListings(SimStore& store, qint64 total, qint64 now, int pictures = 0);
// Adds sold items of the demo account until it has `total`.
bq::Status GenerateSoldItems(SimStore& store, qint64 total, qint64 now);

} // namespace sim
