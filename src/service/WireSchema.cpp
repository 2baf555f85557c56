/*
 * Finds a record's field by its element name with a linear scan; the first match wins.
 */
#include "service/WireSchema.h"

namespace bq {

const WireField* WireType::field(QStringView element) const
{
    for (const WireField& f : fields) {
        if (f.element == element)
            return &f;
    }
    return nullptr;
}

} // namespace bq
