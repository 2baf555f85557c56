/*
 * Edits a grid cell with a combo box of fixed choices. The editor opens on the cell's current text
 * and writes the chosen text back through setData with Qt::EditRole.
 */
#include "workspace/ui/ChoiceDelegate.h"

#include <QComboBox>

ChoiceDelegate::ChoiceDelegate(QStringList choices, QObject* parent)
    : QStyledItemDelegate(parent), m_choices(std::move(choices))
{
}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QComboBox(parent);
    editor->addItems(m_choices);
    return editor;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    // A cell text that is not among the choices, including an empty one, opens on the first
    // choice.
    box->setCurrentIndex(qMax(0, static_cast<int>(m_choices.indexOf(index.data(Qt::EditRole).toString()))));
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
