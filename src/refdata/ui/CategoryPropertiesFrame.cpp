/*
 * Builds, reads and fills a category's property controls inside a scrolling child widget.
 * BuildCSPControls takes one layout per property from LayOutPropertyControls and makes a label
 * plus a drop-down or edit box, each named with the property id. The read and show methods find
 * the controls again only by those names under m_controls, so the prefixes in addLabel/addControl
 * and in combo/edit must match. List-type properties (propertyType 1) carry option ids; all others
 * carry plain text.
 */
#include "refdata/ui/CategoryPropertiesFrame.h"

#include "refdata/CategoryPropertyLayout.h"
#include "refdata/CategoryPropertyRules.h"
#include "refdata/PropertyDefinitionLookup.h"
#include "refdata/ReferenceLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// This is the initial size only. The controls widget may need more through its minimum size, and
// then the area scrolls.
constexpr QSize FrameSize(619, 419);

// Example: "cspcombo" and 42 give "cspcombo42".
QString nameOf(const QString& prefix, qint32 propertyId)
{
    return prefix + QString::number(propertyId);
}

void addLabel(QWidget* parent, const bq::PropertyControlLayout& layout)
{
    auto* label = new QLabel(layout.caption, parent);
    label->setObjectName(nameOf(u"csplabel"_s, layout.propertyId));
    label->setGeometry(layout.labelRect);
    label->setToolTip(layout.caption);
    QFont font = label->font();
    font.setBold(layout.bold);
    label->setFont(font);
    label->show();
}

void addControl(QWidget* parent, const bq::PropertyControlLayout& layout)
{
    QWidget* control = nullptr;
    if (layout.kind == bq::PropertyControlLayout::Kind::OptionList) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(nameOf(u"cspcombo"_s, layout.propertyId));
        combo->setEditable(false);
        combo->addItems(layout.options);
        // Starting at -1 shows no option as chosen, so ReadComboValue appends nothing until a
        // value is shown or the user picks one.
        combo->setCurrentIndex(-1);
        control = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(nameOf(u"cspedit"_s, layout.propertyId));
        control = edit;
    }
    control->setGeometry(layout.controlRect);
    control->show();
}

} // namespace

CategoryPropertiesFrame::CategoryPropertiesFrame(const bq::ReferenceLists& lists, QWidget* parent)
    : QScrollArea(parent), m_lists(lists), m_controls(new QWidget)
{
    setObjectName(u"TFrame3"_s);
    setFrameShape(QFrame::NoFrame);
    resize(FrameSize);
    m_controls->setObjectName(u"cspcontrols"_s);
    setWidget(m_controls);
    setWidgetResizable(true);
}

void CategoryPropertiesFrame::BuildCSPControls(qsizetype categoryPosition)
{
    // Clearing first keeps the previous category's controls from lingering, and keeps findChild
    // from meeting an older control with the same name.
    ClearCSPControls();
    const QList<bq::PropertyControlLayout> layouts = bq::LayOutPropertyControls(m_lists, categoryPosition);
    for (const bq::PropertyControlLayout& layout : layouts) {
        addLabel(m_controls, layout);
        addControl(m_controls, layout);
    }
    // When the extent exceeds the viewport, the scroll area shows scroll bars instead of squeezing
    // the controls.
    m_controls->setMinimumSize(bq::PropertyControlsExtent(layouts));
}

void CategoryPropertiesFrame::ClearCSPControls()
{
    // A copy of the child list is taken before deleting, because each delete removes that child
    // from m_controls' own list.
    const QObjectList children = m_controls->children();
    for (qsizetype i = children.size() - 1; i >= 0; --i)
        delete children.at(i);
    m_controls->setMinimumSize(0, 0);
}

std::optional<bq::SelectedPropertyList> CategoryPropertiesFrame::CollectCSPValues(qsizetype categoryPosition) const
{
    const bq::CategoryEntry* category = bq::CategoryAtPosition(m_lists, categoryPosition);
    // A category whose hasProperties is anything but 1 gives nullopt, not an empty list.
    if (category == nullptr || category->hasProperties != 1)
        return std::nullopt;
    bq::SelectedPropertyList values;
    for (const qint32 propertyId : category->propertyIds) {
        // Each definition position found for the id decides which control is read: a drop-down for
        // type 1, an edit box otherwise.
        for (const qsizetype position : bq::DefinitionPositions(m_lists, propertyId)) {
            if (m_lists.PropertyDefinitionList.at(position).propertyType == 1)
                ReadComboValue(propertyId, position, values);
            else
                ReadEditValue(propertyId, values);
        }
    }
    return values;
}

void CategoryPropertiesFrame::ReadEditValue(qint32 propertyId, bq::SelectedPropertyList& values) const
{
    const QLineEdit* control = edit(propertyId);
    if (control != nullptr && !control->text().isEmpty())
        values.append({propertyId, control->text()});
}

void CategoryPropertiesFrame::ReadComboValue(qint32 propertyId, qsizetype definitionPosition,
                                             bq::SelectedPropertyList& values) const
{
    const QComboBox* control = combo(propertyId);
    // The position is checked again because this public method may be called with any value.
    if (control == nullptr || definitionPosition < 0 || definitionPosition >= m_lists.PropertyDefinitionList.size())
        return;
    const QList<bq::PropertyOption>& options = m_lists.PropertyDefinitionList.at(definitionPosition).options;
    const int selected = control->currentIndex();
    // Example: options with ids [10, 20, 30] and item 1 selected append the text "20".
    if (selected >= 0 && selected < options.size())
        values.append({propertyId, QString::number(options.at(selected).optionId)});
}

bool CategoryPropertiesFrame::MandatoryCSPFilled(qsizetype categoryPosition) const
{
    // A category without properties is checked against an empty list.
    return bq::MandatoryCSPFilled(m_lists, categoryPosition,
                                  CollectCSPValues(categoryPosition).value_or(bq::SelectedPropertyList()));
}

void CategoryPropertiesFrame::ShowCSPValues(const bq::SelectedPropertyList& values)
{
    for (const bq::SelectedProperty& pair : values) {
        for (const qsizetype position : bq::DefinitionPositions(m_lists, pair.propertyId)) {
            const bq::CategoryPropertyDefinition& definition = m_lists.PropertyDefinitionList.at(position);
            // For a list-type value, the stored option id is turned back into an item position.
            // SetComboIndex then clears the selection when that position is out of range.
            if (definition.propertyType == 1)
                SetComboIndex(pair.propertyId, bq::OptionPositionOfValue(definition, pair.value));
            else
                SetEditValue(pair.propertyId, pair.value);
        }
    }
}

void CategoryPropertiesFrame::SetEditValue(qint32 propertyId, const QString& text)
{
    if (QLineEdit* control = edit(propertyId))
        control->setText(text);
}

void CategoryPropertiesFrame::SetComboIndex(qint32 propertyId, int itemPosition)
{
    QComboBox* control = combo(propertyId);
    if (control == nullptr)
        return;
    // Any position outside the items, -1 included, leaves nothing selected.
    control->setCurrentIndex(itemPosition >= 0 && itemPosition < control->count() ? itemPosition : -1);
}

QComboBox* CategoryPropertiesFrame::combo(qint32 propertyId) const
{
    // Direct children only, because every control is made directly under m_controls.
    return m_controls->findChild<QComboBox*>(nameOf(u"cspcombo"_s, propertyId), Qt::FindDirectChildrenOnly);
}

QLineEdit* CategoryPropertiesFrame::edit(qint32 propertyId) const
{
    return m_controls->findChild<QLineEdit*>(nameOf(u"cspedit"_s, propertyId), Qt::FindDirectChildrenOnly);
}
