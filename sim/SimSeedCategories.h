#pragma once

#include <QString>

namespace sim {

// The seed's category tree as indented text (see the .cpp for the format).
QString SeedCategoryTree();

} // namespace sim
