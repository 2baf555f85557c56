/*
 * Modal dialog that shows an ErrorList's text and can export the list to a CSV file chosen by the
 * user. The list and the UserInteraction are held by reference, so both must outlive the dialog.
 * The text is refilled on every show, so changes to the list appear the next time the dialog is
 * shown.
 */
#include "upload/ui/ErrorListWindow.h"

#include "core/ErrorList.h"
#include "core/UserInteraction.h"
#include "ui_ErrorListWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const QString DefaultCaption = u"Hibalista"_s;
}

ErrorListWindow::ErrorListWindow(const bq::ErrorList& list, bq::UserInteraction& interaction, QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::ErrorListWindow>()), m_list(list), m_interaction(interaction)
{
    m_form->setupUi(this);
    m_linesMemo = m_form->Memo1;
    m_okButton = m_form->Button1;
    m_exportButton = m_form->Button2;
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Export then close: the dialog closes whether the save succeeded, failed or was cancelled.
    connect(m_exportButton, &QPushButton::clicked, this, [this] {
        exportList();
        accept();
    });
}

ErrorListWindow::~ErrorListWindow() = default;

void ErrorListWindow::showList(const QString& caption)
{
    setWindowTitle(caption);
    exec();
    // Runs after `exec` returns, so a later plain show gets the default caption again.
    setWindowTitle(DefaultCaption);
}

void ErrorListWindow::showEvent(QShowEvent* event)
{
    m_linesMemo->setPlainText(m_list.displayText());
    m_linesMemo->setFocus();
    QDialog::showEvent(event);
}

void ErrorListWindow::exportList()
{
    const QString path = m_interaction.pickSaveFile(u"Hiba Exportálás"_s, QString(), {u"CSV fájl (*.CSV)"_s}, u"CSV"_s);
    // An empty path means the save was cancelled: nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    // `exportTo` reports success with an empty string and failure with the text shown to the user.
    if (const QString failure = m_list.exportTo(path); !failure.isEmpty()) {
        m_interaction.error(failure);
        return;
    }
    m_interaction.showMessage(
        {bq::UserInteraction::Icon::Information, u"Információ"_s, u"A hibalista mentése megtörtént!"_s, {u"Ok"_s}});
}
