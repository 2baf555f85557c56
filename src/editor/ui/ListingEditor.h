#pragma once

#include <QDialog>

// The listing editor; its caption is set when it is shown.
class ListingEditor final : public QDialog {
    Q_OBJECT

public:
    explicit ListingEditor(QWidget* parent = nullptr);
};
