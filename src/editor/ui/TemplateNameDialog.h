#pragma once

#include <QDialog>

// The template name window; its caption is set when it is shown.
class TemplateNameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateNameDialog(QWidget* parent = nullptr);
};
