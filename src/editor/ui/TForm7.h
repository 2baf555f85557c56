#pragma once

#include <QDialog>

// The template name window; its caption is set when it is shown.
class TForm7 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);
};
