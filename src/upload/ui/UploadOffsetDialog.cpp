/*
 * Asks, before an upload of several listings, how many minutes apart they start and whether to
 * shut the computer down afterwards. `chooseStagger` refills every text and drop-down item from
 * the message table, resets the choice, and runs the dialog modally. Only `confirm`, reached
 * through the button, writes into `m_choice`.
 */
#include "upload/ui/UploadOffsetDialog.h"

#include "core/MessageTable.h"

#include "ui_UploadOffsetDialog.h"

namespace {

// The minutes of the drop-down's items, in their order.
constexpr int kStaggerMinutes[] = {0, 1, 5, 10, 30};

} // namespace

UploadOffsetDialog::UploadOffsetDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::UploadOffsetDialog>())
{
    m_form->setupUi(this);
    connect(m_form->Button1, &QPushButton::clicked, this, &UploadOffsetDialog::confirm);
}

UploadOffsetDialog::~UploadOffsetDialog() = default;

bq::StaggerChoice UploadOffsetDialog::chooseStagger()
{
    const bq::MessageTable& m = bq::Messages();
    setWindowTitle(m.uploadStaggerCaption);
    m_form->Label1->setText(m.uploadStaggerQuestionStart);
    m_form->Label2->setText(m.uploadStaggerQuestionEnd);
    m_form->CheckBox1->setText(m.uploadShutDownWhenDone);
    m_form->ComboEltolas->clear();
    m_form->ComboEltolas->addItems({m.uploadStaggerAtOnce, m.uploadStagger1Minute, m.uploadStagger5Minutes,
                                    m.uploadStagger10Minutes, m.uploadStagger30Minutes});
    m_form->ComboEltolas->setCurrentIndex(0);
    m_form->CheckBox1->setChecked(false);
    // Resetting here means an earlier confirmed choice never leaks into a dialog that is closed
    // without the button.
    m_choice = {};
    exec();
    return m_choice;
}

void UploadOffsetDialog::confirm()
{
    const int item = m_form->ComboEltolas->currentIndex();
    // An index of -1 (no current item) leaves the default minutes.
    if (item >= 0 && item < static_cast<int>(std::size(kStaggerMinutes)))
        m_choice.minutes = kStaggerMinutes[item];
    m_choice.shutDown = m_form->CheckBox1->isChecked();
    accept();
}
