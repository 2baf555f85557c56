#pragma once

#include <QList>
#include <QString>

namespace bq {

// One category-specific value of a listing: the property id and the value as text (an option id
// in decimal for a list-type property, the typed text otherwise).
struct SelectedProperty {
    qint32 propertyId = 0;
    QString value;

    friend bool operator==(const SelectedProperty&, const SelectedProperty&) = default;
};

// The working list of a listing's category-specific values, carried between the property
// controls, the table `CatSpecProp`, the text form and the templates.
using SelectedPropertyList = QList<SelectedProperty>;

} // namespace bq
