#pragma once

#include <QDialog>

// The upload offset window; its caption is set when it is shown.
class TForm6 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
};
