#pragma once

#include "core/Result.h"

#include <QString>

namespace bq {

// Decodes the JPEG `source` and writes it to `target` encoded again at `quality`, which is first
// limited to 1–100. `source` and `target` may be the same file; a failure leaves both as they were.
Status SetJPGCompression(int quality, const QString& source, const QString& target);

} // namespace bq
