/*
 * Builds a column chooser dialog from code: a sorted left list of hidden captions, a right list of
 * visible captions in display order, move buttons between them, and up/down buttons that reorder
 * the right list. setLists fills both lists, the buttons move items between them, and hiddenItems
 * and visibleItems read the result back after the dialog closes. After every move between lists
 * the transfer buttons are re-enabled according to which list still has items.
 */
#include "workspace/ui/TDualListDlg.h"

#include "core/MessageTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Auto-default is switched off so that Enter does not press whichever button has focus; only the
// OK button, made the default later, reacts to it.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

// Returns the item texts in the list's current row order, which for the right list is the order
// the user arranged.
QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

} // namespace

TDualListDlg::TDualListDlg(QWidget* parent) : QDialog(parent)
{
    const bq::MessageTable& t = bq::Messages();
    setObjectName(u"TDualListDlg"_s);
    setWindowTitle(t.columnChooserCaption);
    SrcLabel = new QLabel(t.columnChooserHiddenLabel, this);
    SrcLabel->setObjectName(u"SrcLabel"_s);
    DstLabel = new QLabel(t.columnChooserVisibleLabel, this);
    DstLabel->setObjectName(u"DstLabel"_s);
    SrcList = new QListWidget(this);
    SrcList->setObjectName(u"SrcList"_s);
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting makes every item moved back to the hidden list fall into alphabetical position
    // automatically.
    SrcList->setSortingEnabled(true);
    DstList = new QListWidget(this);
    DstList->setObjectName(u"DstList"_s);
    DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    IncludeBtn = button(u"IncludeBtn"_s, u">"_s, this);
    IncAllBtn = button(u"IncAllBtn"_s, u">>"_s, this);
    ExcludeBtn = button(u"ExcludeBtn"_s, u"<"_s, this);
    ExAllBtn = button(u"ExAllBtn"_s, u"<<"_s, this);
    UpButton = button(u"UpButton"_s, t.columnChooserUpButton, this);
    DownButton = button(u"DownButton"_s, t.columnChooserDownButton, this);
    OKBtn = button(u"OKBtn"_s, t.okButtonColumnChooser, this);
    // Makes Enter confirm the dialog.
    OKBtn->setDefault(true);
    CancelBtn = button(u"CancelBtn"_s, t.cancelButtonColumnChooser, this);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* each : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        middle->addWidget(each);
    middle->addStretch();
    auto* order = new QVBoxLayout;
    order->addStretch();
    order->addWidget(UpButton);
    order->addWidget(DownButton);
    order->addStretch();
    auto* lists = new QGridLayout;
    lists->addWidget(SrcLabel, 0, 0);
    lists->addWidget(DstLabel, 0, 2);
    lists->addWidget(SrcList, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(DstList, 1, 2);
    lists->addLayout(order, 1, 3);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(OKBtn);
    closing->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(closing);
    resize(460, 320);

    // The same two move helpers serve both directions; only the source and target lists are
    // swapped.
    connect(IncludeBtn, &QPushButton::clicked, this, [this] { moveSelected(SrcList, DstList); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { moveAll(SrcList, DstList); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { moveSelected(DstList, SrcList); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { moveAll(DstList, SrcList); });
    // Up and down only ever act on the visible list.
    connect(UpButton, &QPushButton::clicked, this, [this] { moveWithin(-1); });
    connect(DownButton, &QPushButton::clicked, this, [this] { moveWithin(1); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Clearing both lists first makes the call repeatable, so a dialog can be reused for another grid.
void TDualListDlg::setLists(const QStringList& hiddenCaptions, const QStringList& visibleCaptions)
{
    SrcList->clear();
    DstList->clear();
    SrcList->addItems(hiddenCaptions);
    DstList->addItems(visibleCaptions);
    updateButtons();
}

QStringList TDualListDlg::hiddenItems() const
{
    return texts(SrcList);
}

QStringList TDualListDlg::visibleItems() const
{
    return texts(DstList);
}

// The selection is sorted by row so the moved items keep their relative order at the end of the
// target list. Each row is looked up again just before taking the item, because every take shifts
// the rows below it.
void TDualListDlg::moveSelected(QListWidget* from, QListWidget* to)
{
    QList<QListWidgetItem*> chosen = from->selectedItems();
    std::sort(chosen.begin(), chosen.end(),
              [from](QListWidgetItem* a, QListWidgetItem* b) { return from->row(a) < from->row(b); });
    for (QListWidgetItem* item : chosen)
        to->addItem(from->takeItem(from->row(item)));
    finishMove(from, to);
}

// Always taking row 0 empties the source front to back, so the order is kept.
void TDualListDlg::moveAll(QListWidget* from, QListWidget* to)
{
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
    finishMove(from, to);
}

// Selecting the first remaining source item lets repeated clicks keep moving items without
// reselecting. Selection in the target list is cleared so later moves do not pick up the items
// just moved.
void TDualListDlg::finishMove(QListWidget* from, QListWidget* to)
{
    to->clearSelection();
    from->clearSelection();
    if (from->count() > 0) {
        from->setCurrentRow(0);
        from->item(0)->setSelected(true);
    }
    updateButtons();
}

// Nothing moves when any selected row is already at the edge in the direction of the step. For
// example, rows {0,2} moving up stay put, so the selected block keeps its spacing.
void TDualListDlg::moveWithin(int step)
{
    QList<int> rows;
    for (QListWidgetItem* item : DstList->selectedItems())
        rows.append(DstList->row(item));
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() || (step < 0 && rows.first() == 0) || (step > 0 && rows.last() == DstList->count() - 1))
        return;
    // When moving down, the lowest row is moved first, so the items do not leapfrog each other.
    // For example, rows {1,2} with step +1 move row 2 to 3, then row 1 to 2.
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    for (const int row : rows) {
        QListWidgetItem* item = DstList->takeItem(row);
        DstList->insertItem(row + step, item);
        // The item is reselected after being re-inserted, so repeated up or down clicks keep
        // acting on the same items.
        item->setSelected(true);
    }
}

// Buttons are enabled by whether a list has items, not by whether anything is selected; moving
// with no selection simply moves nothing.
void TDualListDlg::updateButtons()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}
