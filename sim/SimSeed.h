#pragma once

#include "SimStore.h"
#include "core/Result.h"

namespace sim {

inline constexpr int DefaultToolVersion = 27;

// Fills an empty store with realistic Hungarian data from the seed files built into the program:
// the category tree with its properties, countries (506 = Magyarország), the regions (the 19
// counties, "Budapest", "Külföld"), accounts ("demo"/"demo" with feature 2, the disabled
// "letiltott"/"letiltott", "kovacsbolt"/"kovacs123"), delivery templates, listings with pictures
// and sold items. `now` is the time the seed counts back from (seconds since 1970).
bq::Status SeedStore(SimStore& store, qint64 now);

} // namespace sim
