#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace Ui {
class DownloadFilterDialog;
}

// The download type and date filter window of the listing download: the kinds of listings to
// download (the bold box stands for all four) and an optional range of start days. Every way of
// closing it other than "Letöltés" and Enter downloads nothing.
class DownloadFilterDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DownloadFilterDialog(QWidget* parent = nullptr);
    ~DownloadFilterDialog() override;

    // The sum of the kinds ticked (2, 4, 8, 16); 0 when the window was cancelled.
    qint32 mask() const { return m_mask; }
    // The date filter texts of the last "Letöltés"; they stay for the rest of the run.
    const QString& fromDate() const { return m_fromDate; }
    const QString& untilDate() const { return m_untilDate; }

    QCheckBox* allKindsCheck;
    std::array<QCheckBox*, 4> kindChecks; // on sale, with bids, sold, expired
    QCheckBox* dateFilterCheck;
    QDateEdit* fromPicker;
    QDateEdit* untilPicker;
    QPushButton* downloadButton;
    QPushButton* cancelButton;

public Q_SLOTS:
    // Cancel, Esc and the window's close box all end here: nothing is downloaded.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void resetForShow();
    void allKindsToggled(bool checked);
    void kindToggled(int kind, bool checked);
    void dateFilterToggled(bool checked);
    void downloadClicked();

    std::unique_ptr<Ui::DownloadFilterDialog> m_form;
    qint32 m_mask = 0;
    // Set while a kind's box unticks or ticks the bold box, so that its handler leaves the
    // other boxes alone.
    bool m_cascadeGuard = false;
    QString m_fromDate;
    QString m_untilDate;
};
