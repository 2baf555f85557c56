#pragma once

#include <QDialog>

// The price-comparison download, reachable only from a hidden menu item.
class TForm16 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm16(QWidget* parent = nullptr);
};
