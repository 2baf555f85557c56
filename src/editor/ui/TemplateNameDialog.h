#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace Ui {
class TemplateNameDialog;
}

namespace bq {
class ListingTemplates;
class UserInteraction;
} // namespace bq

// The template name window (`TForm7`, "Sablon mentése"): asks for a template's name and
// refuses one the user already has, staying open.
class TemplateNameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateNameDialog(QWidget* parent = nullptr);
    ~TemplateNameDialog() override;

    // Shows the window with `proposed` in the edit; the name on OK, nothing on Cancel or Esc.
    std::optional<QString> askName(const bq::ListingTemplates& templates, bq::UserInteraction& ui,
                                   const QString& proposed);

private:
    void checkName();

    std::unique_ptr<Ui::TemplateNameDialog> m_form;
    QLineEdit* m_nameEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    const bq::ListingTemplates* m_templates = nullptr;
    bq::UserInteraction* m_ui = nullptr;
};
