#pragma once

#include <QDialog>

// The text window with two buttons that shows the fee estimate.
class TForm9 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);
};
