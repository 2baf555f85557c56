#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The settings window: how often the reference data are refreshed and whether the description
// is corrected online.
class TForm13 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm13(QWidget* parent = nullptr);

    void FormShow();

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;
};
