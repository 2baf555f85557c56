/*
 * A dialog for moving column captions between a hidden list and a visible list, and for reordering
 * the visible list. The constructor builds the generated form and binds its widgets to the public
 * pointers; fillCaptions and connectButtons use those pointers, so bindControls must run first.
 * setLists fills both lists before the dialog runs. Afterwards, hiddenItems and visibleItems read
 * the texts back from top to bottom. Every move between the lists ends in finishMove, which resets
 * the selection and refreshes which transfer buttons are enabled.
 */
#include "workspace/ui/ColumnChooserDialog.h"

#include "core/MessageTable.h"
#include "ui_ColumnChooserDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// Collects the item texts from row 0 down, so the caller gets the order the user left.
QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

} // namespace

ColumnChooserDialog::ColumnChooserDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::ColumnChooserDialog>())
{
    m_form->setupUi(this);
    bindControls();
    fillCaptions();
    connectButtons();
}

ColumnChooserDialog::~ColumnChooserDialog() = default;

void ColumnChooserDialog::bindControls()
{
    hiddenLabel = m_form->SrcLabel;
    visibleLabel = m_form->DstLabel;
    hiddenList = m_form->SrcList;
    visibleList = m_form->DstList;
    showButton = m_form->IncludeBtn;
    showAllButton = m_form->IncAllBtn;
    hideButton = m_form->ExcludeBtn;
    hideAllButton = m_form->ExAllBtn;
    moveUpButton = m_form->UpButton;
    moveDownButton = m_form->DownButton;
    okButton = m_form->OKBtn;
    cancelButton = m_form->CancelBtn;
}

void ColumnChooserDialog::fillCaptions()
{
    const bq::MessageTable& t = bq::Messages();
    setWindowTitle(t.columnChooserCaption);
    hiddenLabel->setText(t.columnChooserHiddenLabel);
    visibleLabel->setText(t.columnChooserVisibleLabel);
    moveUpButton->setText(t.columnChooserUpButton);
    moveDownButton->setText(t.columnChooserDownButton);
    okButton->setText(t.okButtonColumnChooser);
    cancelButton->setText(t.cancelButtonColumnChooser);
}

void ColumnChooserDialog::connectButtons()
{
    // The show and hide pairs call the same two helpers with the lists swapped.
    connect(showButton, &QPushButton::clicked, this, [this] { moveSelected(hiddenList, visibleList); });
    connect(showAllButton, &QPushButton::clicked, this, [this] { moveAll(hiddenList, visibleList); });
    connect(hideButton, &QPushButton::clicked, this, [this] { moveSelected(visibleList, hiddenList); });
    connect(hideAllButton, &QPushButton::clicked, this, [this] { moveAll(visibleList, hiddenList); });
    connect(moveUpButton, &QPushButton::clicked, this, [this] { moveWithin(-1); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { moveWithin(1); });
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ColumnChooserDialog::setLists(const QStringList& hiddenCaptions, const QStringList& visibleCaptions)
{
    // Clearing first keeps a reused dialog from carrying over the items of an earlier call.
    hiddenList->clear();
    visibleList->clear();
    hiddenList->addItems(hiddenCaptions);
    visibleList->addItems(visibleCaptions);
    updateButtons();
}

QStringList ColumnChooserDialog::hiddenItems() const
{
    return texts(hiddenList);
}

QStringList ColumnChooserDialog::visibleItems() const
{
    return texts(visibleList);
}

void ColumnChooserDialog::moveSelected(QListWidget* from, QListWidget* to)
{
    // selectedItems comes in selection order. Sorting by row keeps the moved items in their list
    // order, so picking row 4 and then row 1 still appends row 1 first. The row is looked up again
    // for each item because every take shifts the rows below it.
    QList<QListWidgetItem*> chosen = from->selectedItems();
    std::sort(chosen.begin(), chosen.end(),
              [from](QListWidgetItem* a, QListWidgetItem* b) { return from->row(a) < from->row(b); });
    for (QListWidgetItem* item : chosen)
        to->addItem(from->takeItem(from->row(item)));
    finishMove(from, to);
}

void ColumnChooserDialog::moveAll(QListWidget* from, QListWidget* to)
{
    // Taking row 0 until the list is empty moves every item and keeps their order.
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
    finishMove(from, to);
}

void ColumnChooserDialog::finishMove(QListWidget* from, QListWidget* to)
{
    to->clearSelection();
    from->clearSelection();
    // Selects the new top row of the source list, so the same button can be pressed again right
    // away.
    if (from->count() > 0) {
        from->setCurrentRow(0);
        from->item(0)->setSelected(true);
    }
    updateButtons();
}

void ColumnChooserDialog::moveWithin(int step)
{
    QList<int> rows;
    for (QListWidgetItem* item : visibleList->selectedItems())
        rows.append(visibleList->row(item));
    std::sort(rows.begin(), rows.end());
    // Does nothing when nothing is selected or when the block would pass an end. For example,
    // selected rows {0, 2} with step -1 stop here because row 0 is already at the top.
    if (rows.isEmpty() || (step < 0 && rows.first() == 0) || (step > 0 && rows.last() == visibleList->count() - 1))
        return;
    // Moving down, the rows are handled bottom-up. Handled top-down, rows {2, 3} would first put
    // item 2 at row 3, and then taking row 3 would pick up that same item again.
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    for (const int row : rows) {
        QListWidgetItem* item = visibleList->takeItem(row);
        visibleList->insertItem(row + step, item);
        // Selects each moved item again, so the moved block stays selected for further presses.
        item->setSelected(true);
    }
}

void ColumnChooserDialog::updateButtons()
{
    // Each transfer button is enabled only while its source list has items; the up and down
    // buttons are not changed here.
    showButton->setEnabled(hiddenList->count() > 0);
    showAllButton->setEnabled(hiddenList->count() > 0);
    hideButton->setEnabled(visibleList->count() > 0);
    hideAllButton->setEnabled(visibleList->count() > 0);
}
