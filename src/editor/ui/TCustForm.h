#pragma once

#include <QDialog>

// The listing editor; its caption is set when it is shown.
class TCustForm final : public QDialog {
    Q_OBJECT

public:
    explicit TCustForm(QWidget* parent = nullptr);
};
