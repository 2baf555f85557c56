#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TemplateListWindow;
}

// The template list; its caption is set when it is shown.
class TemplateListWindow final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateListWindow(QWidget* parent = nullptr);
    ~TemplateListWindow() override;

private:
    std::unique_ptr<Ui::TemplateListWindow> m_form;
};
