/*
 * Modal name prompt. askName sets the captions and the proposed name, then runs the dialog. It
 * returns the edit's text only when OK passed checkName. checkName asks the templates for a
 * problem with the name. An empty problem text accepts. Otherwise the problem, or the lookup's own
 * error, is shown and the dialog stays open for another try.
 */
#include "editor/ui/TemplateNameDialog.h"

#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "editor/templates/ListingTemplates.h"

#include "ui_TemplateNameDialog.h"

TemplateNameDialog::TemplateNameDialog(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TemplateNameDialog>())
{
    m_form->setupUi(this);
    m_nameEdit = m_form->Edit1;
    m_okButton = m_form->Button1;
    m_cancelButton = m_form->Button2;
    connect(m_okButton, &QPushButton::clicked, this, &TemplateNameDialog::checkName);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TemplateNameDialog::~TemplateNameDialog() = default;

std::optional<QString> TemplateNameDialog::askName(const bq::ListingTemplates& templates, bq::UserInteraction& ui,
                                                   const QString& proposed)
{
    const bq::MessageTable& texts = bq::Messages();
    setWindowTitle(texts.templateSaveCaption);
    m_okButton->setText(texts.okButtonTemplateName);
    m_cancelButton->setText(texts.cancelButtonTemplateName);
    m_templates = &templates;
    m_ui = &ui;
    m_nameEdit->setText(proposed);
    // Selects the whole proposal, so typing replaces it.
    m_nameEdit->selectAll();
    m_nameEdit->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    m_templates = nullptr;
    m_ui = nullptr;
    // The text is read after exec returns, and the pointers are already cleared.
    return accepted ? std::optional<QString>(m_nameEdit->text()) : std::nullopt;
}

void TemplateNameDialog::checkName()
{
    const bq::Result<QString> problem = m_templates->NameProblem(m_nameEdit->text());
    if (!problem || !problem->isEmpty()) {
        m_ui->error(problem ? *problem : problem.errorText());
        m_nameEdit->setFocus();
        return;
    }
    accept();
}
