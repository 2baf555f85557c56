#pragma once

#include <QDialog>

// The error list of an upload or import run.
class TForm2 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};
