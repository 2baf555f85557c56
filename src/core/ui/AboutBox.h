#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class AboutBox;
}

// The about box: the program's name and version.
class AboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

    QLabel* productNameLabel;
    QLabel* versionLabel;

private:
    std::unique_ptr<Ui::AboutBox> m_form;
    QPushButton* m_okButton;
};
