#pragma once

#include "refdata/DeliveryTemplates.h"

#include <QString>

namespace bq {

// The text the editor shows for a chosen delivery template: its id, each delivery way with its
// base fee and reductions, and the template's own description.
QString DeliveryMemoText(const DeliveryTemplate& deliveryTemplate);

} // namespace bq
