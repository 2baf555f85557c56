#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class SettingsWindow;
}

// The settings window: how often the reference data are refreshed and whether the description
// is corrected online.
class SettingsWindow final : public QDialog {
    Q_OBJECT

public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    ~SettingsWindow() override;

    void fillCaptions();

    QLabel* headingLabel;
    QLabel* refreshFrequencyLabel;
    QComboBox* refreshIntervalChoice;
    QCheckBox* onlineCorrectionCheck;
    QPushButton* cancelButton;
    QPushButton* okButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::SettingsWindow> m_form;
};
