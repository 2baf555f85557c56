#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace Ui {
class ColumnChooserDialog;
}

// The column chooser "Oszlopok megjelenítése": the hidden columns on the left ("Nem látható
// elemek:", sorted), the shown ones on the right ("Látható elemek:", in grid order).
class ColumnChooserDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ColumnChooserDialog(QWidget* parent = nullptr);
    ~ColumnChooserDialog() override;

    void setLists(const QStringList& hiddenCaptions, const QStringList& visibleCaptions);
    QStringList hiddenItems() const;
    QStringList visibleItems() const;

    QLabel* hiddenLabel;
    QLabel* visibleLabel;
    QListWidget* hiddenList;
    QListWidget* visibleList;
    QPushButton* showButton;
    QPushButton* showAllButton;
    QPushButton* hideButton;
    QPushButton* hideAllButton;
    QPushButton* moveUpButton;
    QPushButton* moveDownButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

private:
    void bindControls();
    void fillCaptions();
    void connectButtons();
    void moveSelected(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* from, QListWidget* to);
    void moveWithin(int step);
    void finishMove(QListWidget* from, QListWidget* to);
    void updateButtons();

    std::unique_ptr<Ui::ColumnChooserDialog> m_form;
};
