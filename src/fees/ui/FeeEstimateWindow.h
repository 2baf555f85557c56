#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FeeEstimateWindow;
}

// The fee estimate: the message in a read-only text, OK, and in the upload form a button that
// cancels the upload. Enter closes it with OK, Esc with cancel.
class FeeEstimateWindow final : public QDialog {
    Q_OBJECT

public:
    explicit FeeEstimateWindow(QWidget* parent = nullptr);
    ~FeeEstimateWindow() override;

    // Shows `message` modally; true when the window was closed with OK.
    bool showFees(const QString& message, bool uploadForm);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::FeeEstimateWindow> m_form;
};
