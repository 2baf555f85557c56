#pragma once

#include <QDialog>

// The bulk modification window; its caption is set when it is shown.
class TForm5 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};
