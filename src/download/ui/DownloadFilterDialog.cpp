/*
 * A dialog for picking the listing kinds to download and an optional start-date range. The kind
 * mask is built bit by bit as the four kind boxes toggle, and a guard flag keeps the all-kinds box
 * in step with them without loops. The dates become filter texts only when the download button is
 * pressed. Every show resets the texts, boxes, dates and mask.
 */
#include "download/ui/DownloadFilterDialog.h"

#include "core/MessageTable.h"
#include "download/DownloadDateFilter.h"
#include "ui_DownloadFilterDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The mask bit of the kind box at `index` (on sale 2, with bids 4, sold 8, expired 16).
qint32 KindBit(int index)
{
    // Index 0 gives 2 and index 3 gives 16, so no two boxes share a bit.
    return 2 << index;
}

} // namespace

DownloadFilterDialog::DownloadFilterDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::DownloadFilterDialog>())
{
    m_form->setupUi(this);
    allKindsCheck = m_form->CheckBox1;
    kindChecks = {m_form->CheckBox2, m_form->CheckBox3, m_form->CheckBox4, m_form->CheckBox5};
    dateFilterCheck = m_form->CheckBox6;
    fromPicker = m_form->DateTimePicker1;
    untilPicker = m_form->DateTimePicker2;
    downloadButton = m_form->Button1;
    cancelButton = m_form->Button2;

    connect(allKindsCheck, &QCheckBox::toggled, this, &DownloadFilterDialog::allKindsToggled);
    for (int kind = 0; kind < static_cast<int>(kindChecks.size()); ++kind)
        connect(kindChecks.at(kind), &QCheckBox::toggled, this, [this, kind](bool on) { kindToggled(kind, on); });
    connect(dateFilterCheck, &QCheckBox::toggled, this, &DownloadFilterDialog::dateFilterToggled);
    connect(downloadButton, &QPushButton::clicked, this, &DownloadFilterDialog::downloadClicked);
    connect(cancelButton, &QPushButton::clicked, this, &DownloadFilterDialog::reject);
}

DownloadFilterDialog::~DownloadFilterDialog() = default;

void DownloadFilterDialog::showEvent(QShowEvent* event)
{
    resetForShow();
    QDialog::showEvent(event);
}

void DownloadFilterDialog::resetForShow()
{
    const bq::MessageTable& texts = bq::Messages();
    setWindowTitle(texts.downloadWindowCaption);
    allKindsCheck->setText(texts.downloadAllProducts);
    kindChecks.at(0)->setText(texts.downloadSellingProducts);
    kindChecks.at(1)->setText(texts.downloadBidProducts);
    kindChecks.at(2)->setText(texts.downloadSoldProducts);
    kindChecks.at(3)->setText(texts.downloadExpiredProducts);
    dateFilterCheck->setText(texts.downloadStartDateFilter);
    m_form->Label2->setText(texts.downloadDateFromLabel);
    m_form->Label3->setText(texts.downloadDateToLabel);
    downloadButton->setText(texts.priceDownloadButton);
    cancelButton->setText(texts.cancelButtonPriceDownload);

    // The window's size (210 × 269), or more where the texts need it.
    resize(minimumSizeHint().expandedTo(QSize(210, 269)));

    const QDate today = QDate::currentDate();
    for (QDateEdit* picker : {fromPicker, untilPicker}) {
        picker->setDate(today);
        picker->setEnabled(false);
    }
    for (QCheckBox* box :
         {allKindsCheck, kindChecks.at(0), kindChecks.at(1), kindChecks.at(2), kindChecks.at(3), dateFilterCheck}) {
        // Signals are blocked so that unchecking does not run kindToggled and subtract bits that
        // were never added; the mask is zeroed directly instead.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    m_mask = 0;
    m_cascadeGuard = false;
}

void DownloadFilterDialog::allKindsToggled(bool checked)
{
    if (checked) {
        for (QCheckBox* kind : kindChecks) {
            if (!kind->isChecked())
                kind->setChecked(true);
        }
    } else if (!m_cascadeGuard && m_mask != 0) {
        // An uncheck caused by kindToggled arrives with the guard set and leaves the other kinds
        // alone. Only a user uncheck while some bit is set clears every kind.
        for (QCheckBox* kind : kindChecks) {
            if (kind->isChecked())
                kind->setChecked(false);
        }
    }
    // Clearing the guard here limits it to the one toggle it was set for.
    m_cascadeGuard = false;
}

void DownloadFilterDialog::kindToggled(int kind, bool checked)
{
    if (checked) {
        // A bit is added or removed once per real change, because toggled fires only on a change.
        // Checking box 1 and then box 3 gives 4 + 16 = 20.
        m_mask += KindBit(kind);
        const bool allChecked
            = std::all_of(kindChecks.begin(), kindChecks.end(), [](const QCheckBox* box) { return box->isChecked(); });
        // When this check completes all four, the all box is checked with the guard set, and its
        // handler finds nothing left to check.
        if (allChecked) {
            m_cascadeGuard = true;
            allKindsCheck->setChecked(true);
        }
    } else {
        m_mask -= KindBit(kind);
        // The guard stops this uncheck of the all box from clearing the remaining kinds.
        m_cascadeGuard = true;
        allKindsCheck->setChecked(false);
    }
}

void DownloadFilterDialog::dateFilterToggled(bool checked)
{
    fromPicker->setEnabled(checked);
    untilPicker->setEnabled(checked);
}

void DownloadFilterDialog::downloadClicked()
{
    if (dateFilterCheck->isChecked()) {
        // Dates are read only while the date filter is on; otherwise both texts are emptied.
        m_fromDate = bq::DateFilterText(fromPicker->date());
        m_untilDate = bq::DateFilterText(untilPicker->date());
    } else {
        m_fromDate.clear();
        m_untilDate.clear();
    }
    accept();
}

void DownloadFilterDialog::reject()
{
    // A cancelled dialog leaves a zero mask.
    m_mask = 0;
    QDialog::reject();
}

void DownloadFilterDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter closes with OK and keeps the date texts as they were; Esc cancels.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
