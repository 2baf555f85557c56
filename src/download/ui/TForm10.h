#pragma once

#include <QDialog>

// The download type and date filter window.
class TForm10 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);
};
