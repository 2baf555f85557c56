#pragma once

#include "appstate/UploadFlow.h"

#include <QObject>

#include <memory>

class ListingDisplays;
class QWidget;

namespace bq {
class AppState;
class ComputerShutdown;
} // namespace bq

// The main window's fee estimate ("Költségkalkuláció") and upload ("Aukciók feltöltése"): the
// windows of the upload flow, the waiting list's selection and its order.
class UploadCommands final : public QObject, public bq::UploadView {
    Q_OBJECT

public:
    UploadCommands(bq::AppState& state, ListingDisplays& displays, QWidget* mainWindow);
    ~UploadCommands() override;

    // The shut-down at the end of a run (tests put a fake in).
    void setShutdown(std::unique_ptr<bq::ComputerShutdown> shutdown);

    void estimateFees();
    void upload();

    // UploadView
    QList<qint64> waitingSelection() override;
    QString orderClause() override;
    bool showFees(const QString& message, bool uploadForm) override;
    bq::StaggerChoice chooseStagger() override;
    void listingHandled(int handled, int total) override;
    void runFinished() override;
    void showErrorList(const bq::ErrorList& list) override;
    void reloadLists() override;

private:
    bq::AppState& m_state;
    ListingDisplays& m_displays;
    QWidget* m_mainWindow;
    std::unique_ptr<bq::ComputerShutdown> m_shutdown;
};
