#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PreviewWindow;
}

// The listing preview.
class PreviewWindow final : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

private:
    std::unique_ptr<Ui::PreviewWindow> m_form;
};
