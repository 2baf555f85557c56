#pragma once

#include <QDialog>

// A window with a progress bar only; never shown.
class TForm12 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm12(QWidget* parent = nullptr);
};
