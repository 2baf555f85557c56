#pragma once

#include "core/WarrantyList.h"
#include "editor/ListingFieldRules.h"
#include "refdata/DeliveryTemplates.h"
#include "refdata/ReferenceLists.h"

class CliContext;

// The reference data and delivery templates from the caches of the data folder, and the warranty
// list: what the windows hold for the run, read once by a command.
struct CliCachedLists {
    bq::ReferenceLists refdata;
    bq::WarrantyList warranty;
    bq::DeliveryTemplateList deliveryTemplates;

    bq::EditorLists lists() const { return {refdata, warranty, deliveryTemplates}; }
};

// Reads the caches that exist; a missing cache leaves its list empty.
void loadCachedLists(CliContext& context, CliCachedLists& cached);
