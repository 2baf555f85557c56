#pragma once

#include <QFrame>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class SearchFrame;
}

// The search frame: what to search (`fieldChoice`), how to compare (`comparisonChoice`), the text (`searchTextEdit`),
// "Keresés" (`searchButton`) and "Teljes adatbázis" (`wholeDatabaseButton`, shown while a search is active).
class SearchFrame final : public QFrame {
    Q_OBJECT

public:
    explicit SearchFrame(QWidget* parent = nullptr);
    ~SearchFrame() override;

    // Replaces the choices of `fieldChoice` and selects the first.
    void setFieldChoices(const QStringList& captions);
    // Replaces the choices of `comparisonChoice`, keeping the chosen position.
    void setComparisonChoices(const QStringList& captions);

    QLabel* searchLabel;
    QComboBox* fieldChoice;
    QComboBox* comparisonChoice;
    QLineEdit* searchTextEdit;
    QPushButton* searchButton;
    QPushButton* wholeDatabaseButton;

Q_SIGNALS:
    void searchRequested();
    void endRequested();
    void fieldChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::SearchFrame> m_form;
};
