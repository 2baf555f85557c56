#pragma once

#include "SimStore.h"
#include "core/Result.h"

namespace sim {

// Accounts of the seed.
inline constexpr auto DemoLogin = "demo";          // password "demo", feature 2
inline constexpr auto DisabledLogin = "letiltott"; // password "letiltott", account disabled
inline constexpr auto SecondSellerLogin = "kovacsbolt"; // password "kovacs123"
inline constexpr int DefaultToolVersion = 27;

// Fills an empty store with realistic Hungarian data: the category tree with its properties,
// countries (506 = Magyarország), the regions (the 19 counties, "Budapest", "Külföld"),
// accounts, delivery templates, listings with pictures and sold items. `now` is the time the
// seed counts back from (seconds since 1970).
bq::Status SeedStore(SimStore& store, qint64 now);

} // namespace sim
