/*
 * Places the input controls of a category's properties on a grid and measures the area they need.
 * LayOutPropertyControls walks the category's property ids, picks each one's definition and hands
 * it with a row and column to controlAt, which fills the caption, kind, options and rectangles;
 * PropertyControlsExtent then sizes the container from those rectangles.
 */
#include "refdata/CategoryPropertyLayout.h"

#include "refdata/PropertyDefinitionLookup.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

constexpr int RowsPerColumn = 15;
constexpr int RowHeight = 25;
constexpr int ColumnWidth = 300;
constexpr int LabelLeft = 12;
constexpr int LabelWidth = 105;
constexpr int ControlLeft = 120;
constexpr int ControlWidth = 177;
constexpr int ControlHeight = 21;
constexpr int FirstRowTop = 27;

PropertyControlLayout controlAt(const CategoryPropertyDefinition& definition, qsizetype definitionPosition, int row,
                                int column)
{
    PropertyControlLayout control;
    control.propertyId = definition.cspId;
    control.definitionPosition = definitionPosition;
    control.bold = definition.feature == 1;
    control.caption = definition.description + (control.bold ? u"*:"_s : u":"_s);
    // Only property type 1 becomes a drop-down; any other type keeps the default edit box.
    if (definition.propertyType == 1) {
        control.kind = PropertyControlLayout::Kind::OptionList;
        for (const PropertyOption& option : definition.options)
            control.options.append(option.optionText);
    }
    // Row 1 in column 0 gives a label at (12, 27) and a control at (120, 27); each row after is 25
    // lower, so label and control stay level.
    const int top = (row - 1) * RowHeight + FirstRowTop;
    control.labelRect = QRect(column * ColumnWidth + LabelLeft, top, LabelWidth, ControlHeight);
    control.controlRect = QRect(column * ColumnWidth + ControlLeft, row * RowHeight + 2, ControlWidth, ControlHeight);
    return control;
}

} // namespace

QList<PropertyControlLayout> LayOutPropertyControls(const ReferenceLists& lists, qsizetype categoryPosition)
{
    QList<PropertyControlLayout> controls;
    const CategoryEntry* category = CategoryAtPosition(lists, categoryPosition);
    if (category == nullptr)
        return controls;
    QSet<qint32> placed;
    int row = 0;
    int column = 0;
    for (const qint32 propertyId : category->propertyIds) {
        const QList<qsizetype> definitions = DefinitionPositions(lists, propertyId);
        if (definitions.isEmpty())
            continue;
        // The controls are found again by the property id, so a repeated id cannot get its own.
        if (placed.contains(propertyId))
            break;
        placed.insert(propertyId);
        // Rows count from 1: the 16th property wraps to row 1 of column 1, at x 312 for its label.
        if (++row > RowsPerColumn) {
            row -= RowsPerColumn;
            ++column;
        }
        // With several definitions for one id, the last one is used.
        const qsizetype last = definitions.last();
        controls.append(controlAt(lists.PropertyDefinitionList.at(last), last, row, column));
    }
    return controls;
}

QSize PropertyControlsExtent(const QList<PropertyControlLayout>& controls)
{
    QRect united;
    for (const PropertyControlLayout& control : controls)
        united = united.united(control.labelRect).united(control.controlRect);
    if (united.isNull())
        return {};
    // One control at (120, 27, 177, 21) gives right 296 and bottom 47, so the size is 309 by 60.
    return QSize(united.right() + 1 + LabelLeft, united.bottom() + 1 + LabelLeft);
}

} // namespace bq
