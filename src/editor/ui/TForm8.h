#pragma once

#include <QDialog>

// The template list; its caption is set when it is shown.
class TForm8 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);
};
