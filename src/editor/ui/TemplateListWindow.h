#pragma once

#include <QDialog>

// The template list; its caption is set when it is shown.
class TemplateListWindow final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateListWindow(QWidget* parent = nullptr);
};
