#include "workspace/ui/ColumnChooserDialog.h"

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

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

} // namespace

ColumnChooserDialog::ColumnChooserDialog(QWidget* parent) : QDialog(parent)
{
    const bq::MessageTable& t = bq::Messages();
    setObjectName(u"TDualListDlg"_s);
    setWindowTitle(t.columnChooserCaption);
    hiddenLabel = new QLabel(t.columnChooserHiddenLabel, this);
    hiddenLabel->setObjectName(u"SrcLabel"_s);
    visibleLabel = new QLabel(t.columnChooserVisibleLabel, this);
    visibleLabel->setObjectName(u"DstLabel"_s);
    hiddenList = new QListWidget(this);
    hiddenList->setObjectName(u"SrcList"_s);
    hiddenList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    hiddenList->setSortingEnabled(true);
    visibleList = new QListWidget(this);
    visibleList->setObjectName(u"DstList"_s);
    visibleList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    showButton = button(u"IncludeBtn"_s, u">"_s, this);
    showAllButton = button(u"IncAllBtn"_s, u">>"_s, this);
    hideButton = button(u"ExcludeBtn"_s, u"<"_s, this);
    hideAllButton = button(u"ExAllBtn"_s, u"<<"_s, this);
    moveUpButton = button(u"UpButton"_s, t.columnChooserUpButton, this);
    moveDownButton = button(u"DownButton"_s, t.columnChooserDownButton, this);
    okButton = button(u"OKBtn"_s, t.okButtonColumnChooser, this);
    okButton->setDefault(true);
    cancelButton = button(u"CancelBtn"_s, t.cancelButtonColumnChooser, this);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* each : {showButton, showAllButton, hideButton, hideAllButton})
        middle->addWidget(each);
    middle->addStretch();
    auto* order = new QVBoxLayout;
    order->addStretch();
    order->addWidget(moveUpButton);
    order->addWidget(moveDownButton);
    order->addStretch();
    auto* lists = new QGridLayout;
    lists->addWidget(hiddenLabel, 0, 0);
    lists->addWidget(visibleLabel, 0, 2);
    lists->addWidget(hiddenList, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(visibleList, 1, 2);
    lists->addLayout(order, 1, 3);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(closing);
    resize(460, 320);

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
    QList<QListWidgetItem*> chosen = from->selectedItems();
    std::sort(chosen.begin(), chosen.end(),
              [from](QListWidgetItem* a, QListWidgetItem* b) { return from->row(a) < from->row(b); });
    for (QListWidgetItem* item : chosen)
        to->addItem(from->takeItem(from->row(item)));
    finishMove(from, to);
}

void ColumnChooserDialog::moveAll(QListWidget* from, QListWidget* to)
{
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
    finishMove(from, to);
}

void ColumnChooserDialog::finishMove(QListWidget* from, QListWidget* to)
{
    to->clearSelection();
    from->clearSelection();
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
    if (rows.isEmpty() || (step < 0 && rows.first() == 0) || (step > 0 && rows.last() == visibleList->count() - 1))
        return;
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    for (const int row : rows) {
        QListWidgetItem* item = visibleList->takeItem(row);
        visibleList->insertItem(row + step, item);
        item->setSelected(true);
    }
}

void ColumnChooserDialog::updateButtons()
{
    showButton->setEnabled(hiddenList->count() > 0);
    showAllButton->setEnabled(hiddenList->count() > 0);
    hideButton->setEnabled(visibleList->count() > 0);
    hideAllButton->setEnabled(visibleList->count() > 0);
}
