#pragma once

#include "editor/EditorControlValues.h"
#include "editor/EditorValues.h"
#include "refdata/DeliveryTemplates.h"

#include <QDateTime>
#include <QStringList>

namespace bq {

class ReferenceLists;
class WarrantyList;

// The lists the editor's drop-downs are built from.
struct EditorLists {
    const ReferenceLists& refdata;
    const WarrantyList& warranty;
    const DeliveryTemplateList& deliveryTemplates;
};

// The listing's values read back from the controls, and the messages of every validation rule
// that failed, in rule order (none: the values may be saved).
struct ListingFieldReading {
    EditorValues values;
    QStringList messages;
};

// The control values that show `values` (the value side of showing a listing in the editor);
// `now` fills the start pickers of a listing that starts at upload.
EditorControlValues ControlValuesOf(const EditorValues& values, const EditorLists& lists, const QDateTime& now);

// Reads the controls into a copy of `current` (a value whose drop-down has no selection keeps
// its current value) with every conversion of the editor, and checks the validation rules.
// A price or quantity that is no whole number or does not fit 32 bits fails its rule; a place
// in Budapest that is no district fails after the rules.
ListingFieldReading ReadListingFields(const EditorValues& current, const EditorControlValues& controls,
                                      const EditorLists& lists);

// `ProductFlag` from the check boxes and radio buttons.
qint32 ComposeProductFlag(const EditorControlValues& controls, qint32 bestOffer);

} // namespace bq
