#pragma once

#include "appstate/UploadFlow.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UploadOffsetDialog;
}

// The stagger dialog of an upload of several listings: how far apart the listings without a
// start time of their own start, and whether the computer is shut down at the end.
class UploadOffsetDialog final : public QDialog {
    Q_OBJECT

public:
    explicit UploadOffsetDialog(QWidget* parent = nullptr);
    ~UploadOffsetDialog() override;

    // Shows the dialog modally; closed other than with its button, the defaults (at once, no
    // shut-down).
    bq::StaggerChoice chooseStagger();

private:
    void confirm();

    std::unique_ptr<Ui::UploadOffsetDialog> m_form;
    bq::StaggerChoice m_choice;
};
