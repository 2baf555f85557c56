#pragma once

#include <QDialog>

// The column chooser; its caption is set when it is shown.
class TDualListDlg final : public QDialog {
    Q_OBJECT

public:
    explicit TDualListDlg(QWidget* parent = nullptr);
};
