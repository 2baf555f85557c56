#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UnusedEmptyWindow;
}

// An empty window kept for its place in the window order; never shown.
class UnusedEmptyWindow final : public QDialog {
    Q_OBJECT

public:
    explicit UnusedEmptyWindow(QWidget* parent = nullptr);
    ~UnusedEmptyWindow() override;

private:
    std::unique_ptr<Ui::UnusedEmptyWindow> m_form;
};
