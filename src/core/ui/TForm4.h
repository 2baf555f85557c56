#pragma once

#include <QDialog>

// An empty window kept for its place in the window order; never shown.
class TForm4 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};
