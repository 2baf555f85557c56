#pragma once

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class ErrorListWindow;
}

namespace bq {
class ErrorList;
class UserInteraction;
} // namespace bq

// The error list of an upload or import run: the lines of the list, and their export to a file.
class ErrorListWindow final : public QDialog {
    Q_OBJECT

public:
    ErrorListWindow(const bq::ErrorList& list, bq::UserInteraction& interaction, QWidget* parent = nullptr);
    ~ErrorListWindow() override;

    // Shows the list modally under `caption`; the caption returns to "Hibalista" afterwards.
    void showList(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void exportList();

    std::unique_ptr<Ui::ErrorListWindow> m_form;
    const bq::ErrorList& m_list;
    bq::UserInteraction& m_interaction;
    QPlainTextEdit* m_linesMemo = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_exportButton = nullptr;
};
