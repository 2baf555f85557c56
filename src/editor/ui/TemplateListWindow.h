#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QPushButton;
class QStandardItemModel;
class QTableView;
class TemplateNameDialog;

namespace Ui {
class TemplateListWindow;
}

namespace bq {
class ListingTemplates;
class UserInteraction;
} // namespace bq

// The template list (`TForm8`, "Sablonok"): the user's templates by name, to load one into the
// editor, make one the default, delete or rename one.
class TemplateListWindow final : public QDialog {
    Q_OBJECT

public:
    explicit TemplateListWindow(QWidget* parent = nullptr);
    ~TemplateListWindow() override;

    // Shows the user's templates; true when the seller chose "Sablon betöltése" (the chosen
    // template is then marked loaded for the editor).
    bool showTemplates(const bq::ListingTemplates& templates, bq::UserInteraction& ui, TemplateNameDialog& nameDialog);

private:
    void setCaptions();
    void UpdateListButtons();
    void reloadList(std::optional<qint64> select = std::nullopt);
    std::optional<qint64> selectedId() const;
    // Shows a failed step's error; true when the step succeeded.
    bool succeeded(const QString& errorText);

    void loadTemplate();
    void makeDefault();
    void deleteTemplate();
    void renameTemplate();

    std::unique_ptr<Ui::TemplateListWindow> m_form;
    QStandardItemModel* m_model;
    QTableView* m_grid;
    QPushButton* m_loadButton;
    QPushButton* m_defaultButton;
    QPushButton* m_deleteButton;
    QPushButton* m_renameButton;
    QPushButton* m_closeButton;
    const bq::ListingTemplates* m_templates = nullptr;
    bq::UserInteraction* m_ui = nullptr;
    TemplateNameDialog* m_nameDialog = nullptr;
};
