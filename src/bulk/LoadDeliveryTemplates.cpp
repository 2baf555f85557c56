/*
 * Loads delivery templates through the files object and, only when a template file was found,
 * rebuilds the Payment field's choices from the loaded list; the load's status is returned either
 * way.
 */
#include "bulk/LoadDeliveryTemplates.h"

#include "bulk/BulkFieldTable.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

void offerAsPaymentChoices(const DeliveryTemplateList& list, BulkFieldTable& bulkFields)
{
    BulkField* payment = bulkFields.entryForColumn(u"Payment"_s);
    if (!payment)
        return;
    payment->options.clear();
    payment->codes.clear();
    for (const DeliveryTemplate& t : list) {
        // Unnamed templates are skipped, so options and codes grow together and stay paired by
        // position.
        if (t.name.isEmpty())
            continue;
        payment->options.append(t.name);
        payment->codes.append(QString::number(t.id));
    }
}

} // namespace

Status LoadDeliveryTemplates(const DeliveryTemplateFiles& files, DeliveryTemplateList& list, BulkFieldTable& bulkFields)
{
    bool found = false;
    const Status loaded = files.DeliveryTemplatesFromFile(list, &found);
    if (found)
        offerAsPaymentChoices(list, bulkFields);
    return loaded;
}

} // namespace bq
