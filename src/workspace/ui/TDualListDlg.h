#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The column chooser "Oszlopok megjelenítése": the hidden columns on the left ("Nem látható
// elemek:", sorted), the shown ones on the right ("Látható elemek:", in grid order).
class TDualListDlg final : public QDialog {
    Q_OBJECT

public:
    explicit TDualListDlg(QWidget* parent = nullptr);

    void setLists(const QStringList& hiddenCaptions, const QStringList& visibleCaptions);
    QStringList hiddenItems() const;
    QStringList visibleItems() const;

    QLabel* SrcLabel;
    QLabel* DstLabel;
    QListWidget* SrcList;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QPushButton* UpButton;
    QPushButton* DownButton;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void moveSelected(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* from, QListWidget* to);
    void moveWithin(int step);
    void finishMove(QListWidget* from, QListWidget* to);
    void updateButtons();
};
