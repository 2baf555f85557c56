#pragma once

#include "core/Result.h"
#include "refdata/DeliveryTemplates.h"

namespace bq {

class BulkFieldTable;

// Loads the seller's delivery templates from their files and offers the named ones (names and
// ids) as the "Payment" choices of the bulk modification. Without a template file the list and
// the choices stay as they are; a malformed file keeps what was read before the fault.
Status LoadDeliveryTemplates(const DeliveryTemplateFiles& files, DeliveryTemplateList& list,
                             BulkFieldTable& bulkFields);

} // namespace bq
