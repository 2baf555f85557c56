#pragma once

#include "refdata/DeliveryTemplates.h"

#include <QString>
#include <QVariant>

namespace bq {

class ReferenceLists;
class WarrantyList;

// What a grid shows for a stored value: names where the database keeps codes (category, country,
// county, delivery template, warranty, auction type, state), durations and relists as the editor
// words them, amounts with thousands separators and "Ft". Only the view changes: sorting,
// searching, the command line and the CSV files keep working on the stored values.
class ListingCellText final {
public:
    ListingCellText(const ReferenceLists& lists, const DeliveryTemplateList& templates, const WarrantyList& warranty);

    // The shown text of `stored` in the column `field` (any letter case); a code that names
    // nothing known shows as stored.
    QString display(const QString& field, const QVariant& stored) const;
    // The hover text: the parent of a category, the whole fault text, the whole text of a long
    // cell; empty for none.
    QString toolTip(const QString& field, const QVariant& stored) const;
    // Amounts are aligned to the right.
    static bool isAmount(const QString& field);

private:
    QString categoryText(const QVariant& stored) const;
    QString placeText(const QVariant& stored, bool region) const;
    QString deliveryTemplateText(const QVariant& stored) const;
    QString warrantyText(const QVariant& stored) const;

    const ReferenceLists& m_lists;
    const DeliveryTemplateList& m_templates;
    const WarrantyList& m_warranty;
};

// A typical shown text of the column `field`, by which a grid sizes the column at first.
QString TypicalCellText(const QString& field);

// "1 234 567 Ft" for an amount in whole forints; anything but a whole number stays as it is.
QString AmountText(const QVariant& stored);

} // namespace bq
