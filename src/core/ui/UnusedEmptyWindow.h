#pragma once

#include <QDialog>

// An empty window kept for its place in the window order; never shown.
class UnusedEmptyWindow final : public QDialog {
    Q_OBJECT

public:
    explicit UnusedEmptyWindow(QWidget* parent = nullptr);
};
