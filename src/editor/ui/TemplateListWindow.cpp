/*
 * Modal list of the user's templates. The grid's model holds one row per template, with its name
 * as text and its id under IdRole. showTemplates keeps pointers to the templates, the interaction
 * and the name dialog only while exec runs, then clears them and the model. Each button acts on
 * the selected id, shows any error through succeeded, and rebuilds the list. Only a successful
 * load closes the window with Accepted.
 */
#include "editor/ui/TemplateListWindow.h"

#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "editor/templates/ListingTemplates.h"
#include "editor/ui/TemplateNameDialog.h"

#include "ui_TemplateListWindow.h"

#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>

namespace {

constexpr int IdRole = Qt::UserRole;

} // namespace

TemplateListWindow::TemplateListWindow(QWidget* parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TemplateListWindow>()), m_model(new QStandardItemModel(this))
{
    m_form->setupUi(this);
    m_grid = m_form->DBGrid1;
    m_loadButton = m_form->Button5;
    m_defaultButton = m_form->Button1;
    m_deleteButton = m_form->Button2;
    m_renameButton = m_form->Button4;
    m_closeButton = m_form->Button3;
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    connect(m_loadButton, &QPushButton::clicked, this, &TemplateListWindow::loadTemplate);
    // Double-clicking a row loads it, just like the load button.
    connect(m_grid, &QTableView::doubleClicked, this, &TemplateListWindow::loadTemplate);
    connect(m_defaultButton, &QPushButton::clicked, this, &TemplateListWindow::makeDefault);
    connect(m_deleteButton, &QPushButton::clicked, this, &TemplateListWindow::deleteTemplate);
    connect(m_renameButton, &QPushButton::clicked, this, &TemplateListWindow::renameTemplate);
    // Close rejects, so showTemplates returns false.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

TemplateListWindow::~TemplateListWindow() = default;

bool TemplateListWindow::showTemplates(const bq::ListingTemplates& templates, bq::UserInteraction& ui,
                                       TemplateNameDialog& nameDialog)
{
    m_templates = &templates;
    m_ui = &ui;
    m_nameDialog = &nameDialog;
    setCaptions();
    reloadList();
    const bool loaded = exec() == QDialog::Accepted;
    // Clears the rows after closing, so the next call starts from an empty model.
    m_model->clear();
    m_templates = nullptr;
    m_ui = nullptr;
    m_nameDialog = nullptr;
    return loaded;
}

void TemplateListWindow::setCaptions()
{
    const bq::MessageTable& texts = bq::Messages();
    setWindowTitle(texts.templateListCaption);
    m_loadButton->setText(texts.templateLoadButton);
    m_defaultButton->setText(texts.templateMakeDefaultButton);
    m_deleteButton->setText(texts.templateDeleteButton);
    m_renameButton->setText(texts.templateRenameButton);
    m_closeButton->setText(texts.templateCloseButton);
}

void TemplateListWindow::UpdateListButtons()
{
    const bool any = m_model->rowCount() > 0;
    for (QPushButton* button : {m_loadButton, m_defaultButton, m_deleteButton, m_renameButton})
        button->setEnabled(any);
    // With no templates, the grid is hidden and every button except Close is disabled.
    m_grid->setVisible(any);
}

void TemplateListWindow::reloadList(std::optional<qint64> select)
{
    // An explicit id wins. Otherwise the current row's id is read before clear() drops the rows,
    // so the same template stays selected after a rebuild.
    const std::optional<qint64> current = select ? select : selectedId();
    m_model->clear();
    m_model->setHorizontalHeaderLabels({bq::Messages().templateNameColumn});
    const bq::Result<QList<bq::TemplateEntry>> entries = m_templates->store().List();
    // If listing fails, the error is shown, the grid stays empty and the buttons are disabled.
    if (!succeeded(entries.errorText())) {
        UpdateListButtons();
        return;
    }
    // Falls back to the first row when the remembered id is no longer listed, for example after a
    // delete.
    int selectRow = 0;
    for (const bq::TemplateEntry& entry : *entries) {
        auto* item = new QStandardItem(entry.name);
        item->setData(entry.id, IdRole);
        // The default template stands out in bold.
        QFont font = item->font();
        font.setBold(entry.isDefault);
        item->setFont(font);
        // rowCount before appendRow equals the index the new row will get.
        if (current && entry.id == *current)
            selectRow = m_model->rowCount();
        m_model->appendRow(item);
    }
    UpdateListButtons();
    if (m_model->rowCount() > 0)
        m_grid->selectRow(selectRow);
}

std::optional<qint64> TemplateListWindow::selectedId() const
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    // The id is read from the item in column 0 of the current row.
    return m_model->item(current.row())->data(IdRole).toLongLong();
}

bool TemplateListWindow::succeeded(const QString& errorText)
{
    if (errorText.isEmpty())
        return true;
    m_ui->error(errorText);
    return false;
}

void TemplateListWindow::loadTemplate()
{
    const std::optional<qint64> id = selectedId();
    if (!id)
        return;
    // The window closes only when marking succeeds. Otherwise the error is shown and the list
    // stays open.
    if (succeeded(m_templates->store().MarkLoaded(*id).errorText()))
        accept();
}

void TemplateListWindow::makeDefault()
{
    if (const std::optional<qint64> id = selectedId())
        succeeded(m_templates->store().MakeDefault(*id).errorText());
    // Reloads even with no selection or after a failure, so the list reflects the store.
    reloadList();
}

void TemplateListWindow::deleteTemplate()
{
    if (const std::optional<qint64> id = selectedId())
        succeeded(m_templates->Delete(*id).errorText());
    reloadList();
}

void TemplateListWindow::renameTemplate()
{
    const std::optional<qint64> id = selectedId();
    if (!id)
        return;
    // Proposes the current name of the selected row in the name dialog.
    const QString current = m_model->item(m_grid->currentIndex().row())->text();
    if (const std::optional<QString> name = m_nameDialog->askName(*m_templates, *m_ui, current))
        succeeded(m_templates->Rename(*id, *name).errorText());
    // Passes the id so the renamed template stays selected wherever it lands in the list.
    reloadList(id);
}
