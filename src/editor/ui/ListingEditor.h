#pragma once

#include "core/DatabaseConnection.h"
#include "editor/EditorValues.h"
#include "editor/templates/ListingTemplates.h"

#include <QDialog>

#include <memory>
#include <optional>

class CategoryPropertiesFrame;
class DescriptionPage;
class PicturePage;
class ListingDetailsPage;
class ListingFeaturesPanel;
class QTreeWidgetItem;
class TemplateListWindow;
class TemplateNameDialog;

namespace Ui {
class ListingEditor;
}

namespace bq {
class AppState;
struct EditorControlValues;
} // namespace bq

// The listing editor (`TCustForm`): a wizard of four pages over one listing row. Page 1 takes
// the title and the category (with the category's properties on page 1a), page 2 the
// description, page 3 the details (with the highlights on page 3a), page 4 shows the pictures.
// Save checks and writes the row; Cancel leaves a stored listing as it was and removes a new
// one that was never saved.
class ListingEditor final : public QDialog {
    Q_OBJECT

public:
    explicit ListingEditor(bq::AppState& state, QWidget* parent = nullptr);
    ~ListingEditor() override;

    // Runs the editor on the listing `listingId`, a row just inserted for a new listing or an
    // existing one; true when the seller closed it with OK.
    bool editListing(qint64 listingId, bool newListing);

    qint64 listingId() const { return m_values.listingId; }
    bool isNewListing() const { return m_newListing; }
    // The wizard page, 1 to 4.
    int page() const { return m_page; }
    // 1: normal; 2: a template marked loaded is being applied.
    int templateLoadState() const { return m_templateLoadState; }
    DescriptionPage* descriptionPage() const { return m_description; }
    PicturePage* picturePage() const { return m_pictures; }

    // Esc, the close box and "Mégse".
    void reject() override;

protected:
    // While the picture page is shown, the wheel anywhere over the editor scrolls its pictures.
    void wheelEvent(QWheelEvent* event) override;

private:
    void setCaptions();
    void InitilaizeOnShow();
    void loadListing();
    void SetFields(const bq::EditorValues& values, bool showStoredProperties);

    void openTemplates();
    void UpdateTemplateButtons();
    void ResetLoadedTemplate();
    void saveAsTemplate();
    void loadDefaultTemplate();
    void showTemplateList();
    void applyLoadedTemplate();
    bq::SelectedPropertyList propertiesForTemplate(qint32 categoryId);
    TemplateNameDialog& templateNameDialog();
    TemplateListWindow& templateListWindow();

    void InitCategoryTree();
    void ShowCategoryOnTree(qint32 categoryId);
    qsizetype selectedCategoryPosition() const;
    bool categoryHasProperties() const;
    std::optional<qint32> GetCategoryFromTree();
    void TreeView1Change();
    void ShowCSPButton();
    void buildPropertyControls();
    void openPropertiesPage();
    bool mandatoryPropertiesMissing();

    void FormNext1();
    void Formprev();
    void showPage(QWidget* page);
    void leaveDescriptionPage();
    void enterDescriptionPage();
    void DoGlobalOnlineCheck();
    void arriveOnPage4();
    std::optional<bq::EditorValues> ValidateDetails(qint32 categoryId);
    bq::EditorControlValues controlValues(qint32 categoryId) const;
    void ButtonSaveClick();
    void downloadDeliveryTemplates();

    bq::AppState& m_state;
    std::unique_ptr<Ui::ListingEditor> m_form;
    ListingFeaturesPanel* m_features;
    ListingDetailsPage* m_details;
    CategoryPropertiesFrame* m_properties;
    DescriptionPage* m_description;
    PicturePage* m_pictures;
    QList<QTreeWidgetItem*> m_treeNodes; // node k is category entry k

    bq::EditorValues m_values;
    bool m_newListing = false;
    int m_page = 1;
    qsizetype m_boldNode = -1;
    bool m_propertiesBuilt = false;
    bool m_propertiesShown = false;

    // The logged-in user's templates while the editor is shown (none: nobody is logged in).
    bq::DatabaseConnection m_templatesDatabase{QStringLiteral("editor-templates")};
    std::optional<bq::ListingTemplates> m_templates;
    int m_templateLoadState = 1;
    TemplateNameDialog* m_ownNameDialog = nullptr;
    TemplateListWindow* m_ownListWindow = nullptr;
};
