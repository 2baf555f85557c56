#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TemplateNameDialog;
}

// The template name window; its caption is set when it is shown.
class TemplateNameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateNameDialog(QWidget* parent = nullptr);
    ~TemplateNameDialog() override;

private:
    std::unique_ptr<Ui::TemplateNameDialog> m_form;
};
