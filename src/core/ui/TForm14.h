#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's name and version.
class TForm14 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm14(QWidget* parent = nullptr);

    QLabel* ProductName;
    QLabel* Version;
};
