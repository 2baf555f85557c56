#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The search frame: what to search (`mire`), how to compare (`hogyan`), the text (`Edit1`),
// "Keresés" (`Button1`) and "Teljes adatbázis" (`Button2`, shown while a search is active).
class TFrame1 final : public QFrame {
    Q_OBJECT

public:
    explicit TFrame1(QWidget* parent = nullptr);

    // Replaces the choices of `mire` and selects the first.
    void setFieldChoices(const QStringList& captions);
    // Replaces the choices of `hogyan`, keeping the chosen position.
    void setComparisonChoices(const QStringList& captions);

    QLabel* Label1;
    QComboBox* mire;
    QComboBox* hogyan;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;

Q_SIGNALS:
    void searchRequested();
    void endRequested();
    void fieldChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
