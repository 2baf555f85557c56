#pragma once

#include "refdata/ReferenceLists.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace bq {

// Where and how the input of one category-specific property is shown: a label and, beside it,
// a drop-down of the options (list-type property) or an edit box.
struct PropertyControlLayout {
    enum class Kind { OptionList, FreeText };

    qint32 propertyId = 0;
    qsizetype definitionPosition = 0; // in PropertyDefinitionList
    QString caption;                  // description, "*" when mandatory, ":"
    bool bold = false;                // mandatory
    Kind kind = Kind::FreeText;
    QStringList options; // the drop-down's items, in option order
    QRect labelRect;
    QRect controlRect;
};

// The property controls of the category at tree position `categoryPosition`, in the category's
// property order: 15 rows of 25 pixels per column, columns 300 pixels apart. A property without
// a definition is left out; a property id met a second time ends the list there.
QList<PropertyControlLayout> LayOutPropertyControls(const ReferenceLists& lists, qsizetype categoryPosition);

// The size that holds every rectangle of `controls` with a margin of 12 pixels right and below.
QSize PropertyControlsExtent(const QList<PropertyControlLayout>& controls);

} // namespace bq
