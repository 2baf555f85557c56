/*
 * Declares the login dialog, a QDialog taking an optional parent widget.
 */
#pragma once

#include <QDialog>

// The login dialog.
class TPasswordDlg final : public QDialog {
    Q_OBJECT

public:
    explicit TPasswordDlg(QWidget* parent = nullptr);
};
