#pragma once

#include <QDialog>

// The settings window.
class TForm13 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm13(QWidget* parent = nullptr);
};
