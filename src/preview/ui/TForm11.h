/*
 * Declares the preview dialog class, which adds only its constructor.
 */
#pragma once

#include <QDialog>

// The listing preview.
class TForm11 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm11(QWidget* parent = nullptr);
};
