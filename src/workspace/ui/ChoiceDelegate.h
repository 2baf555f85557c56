#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// Edits a cell by choosing one of a fixed list of texts.
class ChoiceDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    ChoiceDelegate(QStringList choices, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList m_choices;
};
