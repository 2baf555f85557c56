/*
 * Runs the listing editor as a modal wizard over one listing row. The dialog builds its pages,
 * fills them from the stored row or from an applied template, and steps through the category tree,
 * the description, the details and the pictures as m_page goes from 1 to 4. Next and Back switch
 * on m_page and, on pages 1 and 3, also on which stacked widget is current, so the properties and
 * features sub-pages share their parent's page number. Leaving the description stores the title
 * and subtitle, Save validates everything before writing the row, and Cancel discards an
 * incomplete row. The templates database is opened on each run for the logged-in user.
 */
#include "editor/ui/ListingEditor.h"

#include "appstate/AppState.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "editor/CategoryChoice.h"
#include "editor/ListingEditorStore.h"
#include "editor/ListingFieldRules.h"
#include "editor/description/ListingDescription.h"
#include "editor/pictures/ListingPictureStore.h"
#include "editor/templates/TemplatesDatabase.h"
#include "editor/ui/DescriptionPage.h"
#include "editor/ui/ListingDetailsPage.h"
#include "editor/ui/ListingFeaturesPanel.h"
#include "editor/ui/PicturePage.h"
#include "editor/ui/TemplateListWindow.h"
#include "editor/ui/TemplateNameDialog.h"
#include "refdata/CategoryOrder.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/RefreshSettings.h"
#include "refdata/ui/CategoryPropertiesFrame.h"
#include "service/ui/MarketplaceMenuHandlers.h"

#include "ui_ListingEditor.h"

#include <QFile>
#include <QSignalBlocker>

#include <QWheelEvent>

using namespace Qt::StringLiterals;

// Each insert uses the picture page's current index, so the details page lands before it and the
// features panel then lands between the two, giving the stacked order details, features, pictures.
ListingEditor::ListingEditor(bq::AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_form(std::make_unique<Ui::ListingEditor>())
{
    m_form->setupUi(this);
    m_features = new ListingFeaturesPanel(m_form->EditorPages);
    m_details = new ListingDetailsPage(state.ui, *m_features, m_form->EditorPages);
    m_form->EditorPages->insertWidget(m_form->EditorPages->indexOf(m_form->Panel5), m_details);
    m_form->EditorPages->insertWidget(m_form->EditorPages->indexOf(m_form->Panel5), m_features);
    m_properties = new CategoryPropertiesFrame(state.refdata, m_form->Panel9);
    m_properties->setObjectName(u"Frame31"_s);
    m_form->propertiesLayout->addWidget(m_properties);
    m_description = new DescriptionPage(state, m_form->Panel4);
    m_form->descriptionLayout->addWidget(m_description);
    m_pictures = new PicturePage(state, m_form->Panel5);
    m_form->picturesLayout->setContentsMargins(0, 0, 0, 0);
    m_form->picturesLayout->addWidget(m_pictures);
    setFixedSize(631, 494);
    setCaptions();

    connect(m_form->Button3, &QPushButton::clicked, this, &ListingEditor::FormNext1);
    connect(m_form->Button6, &QPushButton::clicked, this, &ListingEditor::Formprev);
    connect(m_form->Button5, &QPushButton::clicked, this, &ListingEditor::ButtonSaveClick);
    connect(m_form->ButtonExit, &QPushButton::clicked, this, &ListingEditor::reject);
    connect(m_form->Button18, &QPushButton::clicked, this, &ListingEditor::openPropertiesPage);
    connect(m_form->TreeView1, &QTreeWidget::currentItemChanged, this, &ListingEditor::TreeView1Change);
    // Only the stacked widget changes here and m_page stays 3; FormNext1 and Formprev compare the
    // current widget with m_features to tell page 3 from its features sub-page.
    connect(m_details, &ListingDetailsPage::featuresRequested, this, [this] { showPage(m_features); });
    connect(m_details, &ListingDetailsPage::deliveryDownloadRequested, this, &ListingEditor::downloadDeliveryTemplates);
    connect(m_form->Button7, &QPushButton::clicked, this, &ListingEditor::saveAsTemplate);
    connect(m_form->Button8, &QPushButton::clicked, this, &ListingEditor::loadDefaultTemplate);
    connect(m_form->Button9, &QPushButton::clicked, this, &ListingEditor::showTemplateList);
}

ListingEditor::~ListingEditor() = default;

void ListingEditor::setCaptions()
{
    const bq::MessageTable& texts = bq::Messages();
    setWindowTitle(texts.editorCaption);
    m_form->Button6->setText(texts.editorBackButton);
    m_form->Button3->setText(texts.editorNextButton);
    m_form->Button5->setText(texts.editorSaveButton);
    m_form->ButtonExit->setText(texts.cancelButtonEditor);
    m_form->Button7->setText(texts.editorSaveAsTemplateButton);
    m_form->Button8->setText(texts.editorLoadDefaultTemplateButton);
    m_form->Button9->setText(texts.editorTemplatesButton);
    m_form->Button18->setText(texts.editorCategoryPropertiesButton);
    m_form->NameLabel->setText(texts.editorProductNameLabel);
    m_form->SubtitleLabel->setText(texts.editorSubtitleLabel);
    m_form->ChargeableLabel->setText(texts.editorSubtitleChargeable);
    m_form->SubtitleLengthLabel->setText(texts.editorNameLengthHint);
    m_form->CategoryLabel->setText(texts.editorCategoryLabel);
}

// The values are reset to just the id before anything runs. Templates are opened before
// InitilaizeOnShow, which enables the template buttons from m_templates, and before loadListing,
// which may apply a template. After exec returns they are closed, so the next run reopens them for
// whoever is logged in then.
bool ListingEditor::editListing(qint64 listingId, bool newListing)
{
    m_values = bq::EditorValues{};
    m_values.listingId = listingId;
    m_newListing = newListing;
    openTemplates();
    InitilaizeOnShow();
    loadListing();
    const bool accepted = exec() == QDialog::Accepted;
    m_templates.reset();
    m_templatesDatabase.close();
    return accepted;
}

// With no user id, or when the database fails to open, m_templates stays empty and every template
// action returns at once. The editor itself still runs.
void ListingEditor::openTemplates()
{
    m_templates.reset();
    m_templatesDatabase.close();
    const int userId = m_state.marketplace.session().state().userId;
    if (userId == 0)
        return;
    if (const bq::Status opened = bq::OpenTemplatesDatabase(m_templatesDatabase, m_state.folders, m_state.ui);
        !opened) {
        m_state.ui.error(opened.errorText());
        return;
    }
    m_templates.emplace(m_templatesDatabase.database(), userId, bq::TemplatePictureFolder(m_state.folders));
}

// Resets the per-run state. It also runs again from showTemplateList to redo the opening. The
// load-default and template-list buttons are shown only for a new listing, while save-as-template
// stays visible.
void ListingEditor::InitilaizeOnShow()
{
    m_pictures->setListing(m_values.listingId);
    m_pictures->ClearPictureSlots();
    m_properties->ClearCSPControls();
    m_propertiesBuilt = false;
    m_propertiesShown = false;
    m_templateLoadState = 1;
    m_form->Button8->setVisible(m_newListing);
    m_form->Button9->setVisible(m_newListing);
    UpdateTemplateButtons();
    // The drop-downs must be filled before SetFields calls showValues, or the stored selections
    // would have no entries to select.
    m_details->buildLists({m_state.refdata, m_state.warranty, m_state.marketplace.deliveryTemplates()});
    // The tree is built before loadListing because ShowCategoryOnTree indexes m_treeNodes.
    InitCategoryTree();
    m_page = 1;
    showPage(m_form->Panel2);
    m_form->Button6->setEnabled(false);
    m_form->Button3->setEnabled(true);
    m_form->TreeView1->setFocus();
}

// There are three outcomes. If the read fails, the fields show the bare values holding only the
// id. If the row is complete, its stored values are shown and Save is enabled at once. If the row
// is incomplete and a template is marked loaded, that template is applied instead of the fields.
void ListingEditor::loadListing()
{
    const bq::ListingEditorStore store(m_state.databases.listings().database());
    const bq::Result<bq::EditedListing> stored = store.GetAllDataFromTable(m_values.listingId);
    m_form->Button5->setEnabled(false);
    if (!stored) {
        m_state.ui.error(stored.errorText());
        SetFields(m_values, false);
        m_description->setListing(m_values.listingId, m_values.description);
        return;
    }
    // An incomplete row is not copied, so the fields of a half-made listing start empty apart from
    // the id.
    if (stored->complete)
        m_values = stored->values;
    m_form->Button5->setEnabled(stored->complete);
    if (!stored->complete && m_templates) {
        const bq::Result<std::optional<bq::StoredTemplate>> loaded = m_templates->store().LoadedTemplate();
        if (loaded && *loaded) {
            // State 2 only lasts until applyLoadedTemplate sets it back to 1 on entry.
            m_templateLoadState = 2;
            applyLoadedTemplate();
            return;
        }
    }
    SetFields(m_values, stored->complete);
    m_description->setListing(m_values.listingId, m_values.description);
    m_description->LoadDescriptionView();
    m_description->setToolbarEnabled(false);
}

// Stored property values are shown only when asked for and when the selected category has
// properties. Failing to read them leaves the built controls empty without a message.
void ListingEditor::SetFields(const bq::EditorValues& values, bool showStoredProperties)
{
    m_form->DBEdit5->setText(values.name);
    m_form->DBEdit1->setText(values.subtitle);
    // This must come before categoryHasProperties, which reads the current tree item. When the
    // selection changes, the signal reaches TreeView1Change, which clears the property controls,
    // so buildPropertyControls below builds them fresh.
    ShowCategoryOnTree(values.categoryId);
    if (showStoredProperties && categoryHasProperties()) {
        buildPropertyControls();
        const bq::Result<bq::SelectedPropertyList> stored
            = bq::CategoryPropertyStore(m_state.databases.listings().database()).GetCspFromTable(values.listingId);
        if (stored)
            m_properties->ShowCSPValues(*stored);
    }
    const bq::EditorLists lists{m_state.refdata, m_state.warranty, m_state.marketplace.deliveryTemplates()};
    m_details->showValues(bq::ControlValuesOf(values, lists, QDateTime::currentDateTime()));
}

// Categories arrive as a flat list in tree order, each with a depth. lastAtDepth holds the last
// node seen at each depth, and a node of depth d hangs under lastAtDepth[d-1]. For depths 0,1,2,1
// this gives A, A/B, A/B/C, then a second child of A.
void ListingEditor::InitCategoryTree()
{
    const QList<bq::CategoryEntry>& categories = m_state.refdata.CategoryList;
    const QString treeFile = bq::ReferenceCacheFiles(m_state.folders).tree;
    // The cache file is written only when missing, and its result is ignored.
    if (!QFile::exists(treeFile))
        (void)bq::WriteCategoryTreeFile(treeFile, categories);
    // Clearing and refilling the tree must not reach TreeView1Change, which would index
    // m_treeNodes with a bold position that is now stale.
    const QSignalBlocker quiet(m_form->TreeView1);
    m_form->TreeView1->clear();
    m_treeNodes.clear();
    m_boldNode = -1;
    QList<QTreeWidgetItem*> lastAtDepth;
    for (const bq::CategoryEntry& category : categories) {
        // Depth is clamped to 0..lastAtDepth.size(). A jump from depth 1 to 5 therefore hangs
        // under the deepest known node, and a negative depth becomes top level.
        const qsizetype depth = std::clamp<qsizetype>(category.depth, 0, lastAtDepth.size());
        auto* node
            = depth == 0 ? new QTreeWidgetItem(m_form->TreeView1) : new QTreeWidgetItem(lastAtDepth.at(depth - 1));
        node->setText(0, category.name);
        // The stored index k equals the category's index in CategoryList; selectedCategoryPosition
        // reads it back.
        node->setData(0, Qt::UserRole, m_treeNodes.size());
        lastAtDepth.resize(depth);
        lastAtDepth.append(node);
        m_treeNodes.append(node);
    }
}

void ListingEditor::ShowCategoryOnTree(qint32 categoryId)
{
    const qsizetype position = bq::CategoryTreePosition(m_state.refdata, categoryId);
    // A category that is not found gives -1, and the tree then keeps its current item.
    if (position >= 0)
        m_form->TreeView1->setCurrentItem(m_treeNodes.at(position));
    ShowCSPButton();
}

qsizetype ListingEditor::selectedCategoryPosition() const
{
    const QTreeWidgetItem* node = m_form->TreeView1->currentItem();
    return node ? node->data(0, Qt::UserRole).toLongLong() : -1;
}

bool ListingEditor::categoryHasProperties() const
{
    const qsizetype position = selectedCategoryPosition();
    // Only the value 1 counts as having properties.
    return position >= 0 && m_state.refdata.CategoryList.at(position).hasProperties == 1;
}

std::optional<qint32> ListingEditor::GetCategoryFromTree()
{
    // With nothing selected the first node is taken, so the check always gets a position when the
    // tree has any nodes.
    if (!m_form->TreeView1->currentItem() && !m_treeNodes.isEmpty())
        m_form->TreeView1->setCurrentItem(m_treeNodes.first());
    const bq::CategoryChoice choice
        = bq::GetCategoryFromTree(m_state.refdata, selectedCategoryPosition(), m_form->DBEdit5->text());
    // On failure the choice's message is shown and no category is returned; callers stop there.
    if (!choice.chosen()) {
        m_state.ui.error(choice.message);
        return std::nullopt;
    }
    return choice.categoryId;
}

// Moves the bold marking to the new selection. Any change of category discards the built property
// controls and the shown flag, so values entered for the old category are lost and the properties
// page must be shown again before Next passes page 1.
void ListingEditor::TreeView1Change()
{
    if (m_boldNode >= 0) {
        QFont font = m_treeNodes.at(m_boldNode)->font(0);
        font.setBold(false);
        m_treeNodes.at(m_boldNode)->setFont(0, font);
    }
    m_boldNode = selectedCategoryPosition();
    if (m_boldNode >= 0) {
        QFont font = m_treeNodes.at(m_boldNode)->font(0);
        font.setBold(true);
        m_treeNodes.at(m_boldNode)->setFont(0, font);
    }
    m_properties->ClearCSPControls();
    m_propertiesBuilt = false;
    m_propertiesShown = false;
    ShowCSPButton();
}

void ListingEditor::ShowCSPButton()
{
    // The button is shown only on page 1 and only for categories with properties.
    m_form->Button18->setVisible(m_page == 1 && categoryHasProperties());
}

void ListingEditor::buildPropertyControls()
{
    // Controls are built once, until TreeView1Change or applyLoadedTemplate clears the flag.
    if (m_propertiesBuilt)
        return;
    m_properties->BuildCSPControls(selectedCategoryPosition());
    m_propertiesBuilt = true;
}

// m_page stays 1; setting m_propertiesShown lets the next Next leave page 1.
void ListingEditor::openPropertiesPage()
{
    buildPropertyControls();
    showPage(m_form->Panel9);
    m_form->Button6->setEnabled(true);
    m_propertiesShown = true;
}

bool ListingEditor::mandatoryPropertiesMissing()
{
    if (!categoryHasProperties())
        return false;
    // Building first means the check also runs against controls whose page was never opened;
    // unless stored values were shown into them, mandatory ones count as unfilled.
    buildPropertyControls();
    return !m_properties->MandatoryCSPFilled(selectedCategoryPosition());
}

void ListingEditor::showPage(QWidget* page)
{
    m_form->EditorPages->setCurrentWidget(page);
}

void ListingEditor::FormNext1()
{
    switch (m_page) {
    // The category must pass first. With properties, the first Next opens the properties page, and
    // a later Next there passes only when the mandatory ones are filled; if not, it shows an
    // error. If unfilled values are found while on the tree page, the properties page is opened
    // again instead.
    case 1: {
        if (!GetCategoryFromTree())
            return;
        const bool onPropertiesPage = m_form->EditorPages->currentWidget() == m_form->Panel9;
        const bool filled = !categoryHasProperties() || m_properties->MandatoryCSPFilled(selectedCategoryPosition());
        if (!filled || (categoryHasProperties() && !m_propertiesShown)) {
            if (onPropertiesPage && !filled)
                m_state.ui.error(bq::Messages().editorRequiredCategoryProperties);
            else
                openPropertiesPage();
            return;
        }
        m_form->Button18->setVisible(false);
        showPage(m_form->Panel4);
        m_form->Button6->setEnabled(true);
        m_page = 2;
        enterDescriptionPage();
        break;
    }
    // Leaving the description stores the names and closes the description page before the optional
    // online check reads the listing.
    case 2:
        showPage(m_details);
        leaveDescriptionPage();
        if (bq::RefreshSettings::Read(m_state.settings).onlineCorrection)
            DoGlobalOnlineCheck();
        m_page = 3;
        break;
    // The details are validated on each Next on page 3. The first pass shows the features panel,
    // and a second one from there goes to page 4. The validated values are not kept here.
    case 3: {
        const std::optional<qint32> category = GetCategoryFromTree();
        if (!category || !ValidateDetails(*category))
            return;
        if (m_form->EditorPages->currentWidget() == m_features)
            arriveOnPage4();
        else
            showPage(m_features);
        break;
    }
    default:
        break;
    }
}

void ListingEditor::Formprev()
{
    switch (m_page) {
    case 1:
        // On page 1 this only returns from the properties page to the tree page.
        showPage(m_form->Panel2);
        m_form->Button6->setEnabled(false);
        break;
    case 2:
        m_page = 1;
        m_form->Button6->setEnabled(false);
        showPage(m_form->Panel2);
        // Going back also stores the title and subtitle.
        leaveDescriptionPage();
        m_form->TreeView1->setFocus();
        ShowCSPButton();
        break;
    case 3:
        // From the features panel, Back returns to the details and stays on page 3.
        if (m_form->EditorPages->currentWidget() == m_features) {
            showPage(m_details);
            return;
        }
        m_page = 2;
        showPage(m_form->Panel4);
        enterDescriptionPage();
        break;
    case 4:
        m_page = 3;
        showPage(m_details);
        // Save is disabled on the way back from page 4, whatever loadListing had set.
        m_form->Button5->setEnabled(false);
        m_form->Button3->setEnabled(true);
        break;
    default:
        break;
    }
}

// A storing failure is shown but the page change still goes on.
void ListingEditor::leaveDescriptionPage()
{
    const bq::Status stored = bq::ListingEditorStore(m_state.databases.listings().database())
                                  .StoreNames(m_values.listingId, m_form->DBEdit5->text(), m_form->DBEdit1->text());
    if (!stored)
        m_state.ui.error(stored.errorText());
    m_description->LeaveDescriptionPage();
}

void ListingEditor::enterDescriptionPage()
{
    m_description->enterPage();
    m_description->LoadDescriptionView();
}

void ListingEditor::DoGlobalOnlineCheck()
{
    const bq::ListingDescription description(m_state.databases.listings().database(), QString());
    const bq::Result<bq::OnlineCheckOutcome> checked
        = description.checkOnline(m_state.marketplace.editorPort(), m_values.listingId);
    if (!checked) {
        m_state.ui.error(checked.errorText());
        return;
    }
    // The seller gets a notice only when the check reports a change.
    if (checked->changed)
        m_state.ui.notice(bq::Messages().editorHtmlModified);
}

// Page 4 is the only place where the wizard itself enables Save and disables Next.
void ListingEditor::arriveOnPage4()
{
    m_page = 4;
    showPage(m_form->Panel5);
    m_form->Button5->setVisible(true);
    m_form->Button5->setEnabled(true);
    m_form->Button3->setEnabled(false);
    m_pictures->ShowAllPictures();
}

// Adds the page-1 and description fields to the details, which the details page leaves empty.
bq::EditorControlValues ListingEditor::controlValues(qint32 categoryId) const
{
    bq::EditorControlValues controls = m_details->controlValues();
    controls.name = m_form->DBEdit5->text();
    controls.subtitle = m_form->DBEdit1->text();
    controls.description = m_description->storedDescription();
    controls.categoryId = categoryId;
    return controls;
}

// All messages are joined into one error, each ending in CRLF: messages A and B give "A\r\nB\r\n".
// With no messages the read values are returned.
std::optional<bq::EditorValues> ListingEditor::ValidateDetails(qint32 categoryId)
{
    const bq::EditorLists lists{m_state.refdata, m_state.warranty, m_state.marketplace.deliveryTemplates()};
    const bq::ListingFieldReading reading = bq::ReadListingFields(m_values, controlValues(categoryId), lists);
    if (reading.messages.isEmpty())
        return reading.values;
    QString text;
    for (const QString& message : reading.messages)
        text += message + u"\r\n"_s;
    m_state.ui.error(text);
    return std::nullopt;
}

void ListingEditor::ButtonSaveClick()
{
    const std::optional<qint32> category = GetCategoryFromTree();
    if (!category)
        return;
    // Saving from page 2 first does what Next would do there, so the names are stored and the
    // description page is left before storedDescription is read.
    if (m_page == 2) {
        showPage(m_details);
        leaveDescriptionPage();
        if (bq::RefreshSettings::Read(m_state.settings).onlineCorrection)
            DoGlobalOnlineCheck();
        m_page = 3;
    }
    // Every save checks the mandatory properties, also when their page was never shown.
    if (mandatoryPropertiesMissing()) {
        m_state.ui.error(bq::Messages().editorRequiredCategoryProperties);
        return;
    }
    // The order is category, then mandatory properties, then details; the first failure stops the
    // save with its message.
    const std::optional<bq::EditorValues> values = ValidateDetails(*category);
    if (!values)
        return;
    const std::optional<bq::SelectedPropertyList> properties
        = m_properties->CollectCSPValues(selectedCategoryPosition());
    const bq::Status saved
        = bq::ListingEditorStore(m_state.databases.listings().database()).SaveListing(*values, properties);
    if (!saved) {
        m_state.ui.error(saved.errorText());
        return;
    }
    // m_values changes only after a successful write, then the loaded-template mark is cleared and
    // exec returns Accepted.
    m_values = *values;
    ResetLoadedTemplate();
    accept();
}

// The template mark is cleared first, then an incomplete row is discarded. A discard error is
// shown but the dialog still closes.
void ListingEditor::reject()
{
    ResetLoadedTemplate();
    const bq::Status discarded
        = bq::ListingEditorStore(m_state.databases.listings().database()).DiscardIncomplete(m_values.listingId);
    if (!discarded)
        m_state.ui.error(discarded.errorText());
    QDialog::reject();
}

void ListingEditor::wheelEvent(QWheelEvent* event)
{
    if (m_page != 4) {
        QDialog::wheelEvent(event);
        return;
    }
    // Only the vertical wheel delta is passed on; the event is accepted so the dialog does not
    // handle it as well.
    m_pictures->scrollByWheel(event->angleDelta().y());
    event->accept();
}

void ListingEditor::downloadDeliveryTemplates()
{
    // The handler is looked up among the parent's children. The drop-down is refilled from the
    // current templates even when no handler is found.
    if (auto* handlers = parentWidget() ? parentWidget()->findChild<MarketplaceMenuHandlers*>() : nullptr)
        handlers->DownloadDeliveryTemplates();
    m_details->CreateDeliveryCombo(m_state.marketplace.deliveryTemplates());
}

// Failing reads of the default template or the count leave the matching button disabled.
void ListingEditor::UpdateTemplateButtons()
{
    m_form->Button7->setEnabled(m_templates.has_value());
    bool hasDefault = false;
    bool hasAny = false;
    if (m_templates) {
        const bq::Result<std::optional<bq::TemplateEntry>> defaultTemplate = m_templates->store().DefaultTemplate();
        const bq::Result<qint64> count = m_templates->store().Count();
        hasDefault = defaultTemplate && defaultTemplate->has_value();
        hasAny = count && *count > 0;
    }
    m_form->Button8->setEnabled(hasDefault);
    m_form->Button9->setEnabled(hasAny);
}

void ListingEditor::ResetLoadedTemplate()
{
    // Skipped while the state is 2 and when no templates are open.
    if (!m_templates || m_templateLoadState != 1)
        return;
    if (const bq::Status reset = m_templates->store().ResetLoadedTemplate(); !reset)
        m_state.ui.error(reset.errorText());
}

TemplateNameDialog& ListingEditor::templateNameDialog()
{
    // A dialog owned by the parent is shared when one exists; otherwise one is created once as the
    // editor's child and kept for later runs.
    if (auto* shared = parentWidget() ? parentWidget()->findChild<TemplateNameDialog*>() : nullptr)
        return *shared;
    if (!m_ownNameDialog)
        m_ownNameDialog = new TemplateNameDialog(this);
    return *m_ownNameDialog;
}

TemplateListWindow& ListingEditor::templateListWindow()
{
    if (auto* shared = parentWidget() ? parentWidget()->findChild<TemplateListWindow*>() : nullptr)
        return *shared;
    if (!m_ownListWindow)
        m_ownListWindow = new TemplateListWindow(this);
    return *m_ownListWindow;
}

// Properties entered in the controls come first. Without them, the listing's stored rows are used,
// and category 0 yields an empty list.
bq::SelectedPropertyList ListingEditor::propertiesForTemplate(qint32 categoryId)
{
    if (categoryHasProperties()) {
        buildPropertyControls();
        if (const std::optional<bq::SelectedPropertyList> entered
            = m_properties->CollectCSPValues(selectedCategoryPosition()))
            return *entered;
    }
    if (categoryId == 0)
        return {};
    const bq::Result<bq::SelectedPropertyList> stored
        = bq::CategoryPropertyStore(m_state.databases.listings().database()).GetCspFromTable(m_values.listingId);
    return stored ? *stored : bq::SelectedPropertyList{};
}

void ListingEditor::saveAsTemplate()
{
    if (!m_templates)
        return;
    const std::optional<QString> name = templateNameDialog().askName(*m_templates, m_state.ui, QString());
    if (!name)
        return;
    // Leaving the description on page 2 stores the names and the description before the fields are
    // read.
    if (m_page == 2)
        leaveDescriptionPage();
    // The category messages may appear; the template is saved regardless, without a category.
    const qint32 category = GetCategoryFromTree().value_or(0);
    const bq::EditorLists lists{m_state.refdata, m_state.warranty, m_state.marketplace.deliveryTemplates()};
    bq::TemplateSource source;
    // Messages from reading the fields are ignored, so a template can hold values that would fail
    // validation.
    source.values = bq::ReadListingFields(m_values, controlValues(category), lists).values;
    source.properties = propertiesForTemplate(category);
    const bq::ListingPictureStore pictures(m_state.databases.listings().database());
    // Each picture slot is read from the listing; a failed read leaves that slot empty in the
    // template.
    for (int slot = 0; slot < bq::PictureSlots; ++slot) {
        const bq::Result<QByteArray> jpeg = pictures.load(m_values.listingId, QString(bq::PictureColumns[slot]));
        if (jpeg)
            source.pictures[slot] = *jpeg;
    }
    if (const bq::Result<qint64> saved = m_templates->Save(*name, source); !saved)
        m_state.ui.error(saved.errorText());
    UpdateTemplateButtons();
}

void ListingEditor::loadDefaultTemplate()
{
    if (!m_templates)
        return;
    // The previous loaded mark is cleared before the default is marked, so only one template is
    // marked loaded at a time.
    ResetLoadedTemplate();
    if (const bq::Status marked = m_templates->store().MarkDefaultLoaded(); !marked) {
        m_state.ui.error(marked.errorText());
        return;
    }
    applyLoadedTemplate();
}

void ListingEditor::showTemplateList()
{
    if (!m_templates)
        return;
    const bool loaded = templateListWindow().showTemplates(*m_templates, m_state.ui, templateNameDialog());
    // When nothing was loaded, the buttons are refreshed from the store and the editor is left as
    // it is.
    if (!loaded) {
        UpdateTemplateButtons();
        return;
    }
    // The opening again: it finds the template marked loaded and applies it.
    m_values = bq::EditorValues{.listingId = m_values.listingId};
    InitilaizeOnShow();
    loadListing();
}

// The state goes back to 1 before reading, so a later save or cancel clears the loaded mark. If
// reading or storing fails, the shown fields are left untouched. Thumbnail messages are shown, but
// the template is still stored on the listing.
void ListingEditor::applyLoadedTemplate()
{
    // Called with state 2 from the opening, which found the template already marked.
    m_templateLoadState = 1;
    const bq::Result<std::optional<bq::StoredTemplate>> loaded = m_templates->store().LoadedTemplate();
    if (!loaded) {
        m_state.ui.error(loaded.errorText());
        return;
    }
    if (!*loaded)
        return;
    const bq::AppliedTemplate applied = bq::ApplyTemplate(**loaded, m_values);
    const bq::TemplateThumbnails thumbnails
        = bq::TemplatePictureThumbnails(applied, m_state.folders.dataFile(u"seged.jpg"_s));
    for (const QString& message : thumbnails.messages)
        m_state.ui.error(message);
    const bq::Status stored = bq::StoreTemplateOnListing(m_state.databases.listings().database(), m_state.refdata,
                                                         applied, thumbnails.pictures);
    if (!stored) {
        m_state.ui.error(stored.errorText());
        return;
    }
    m_values = applied.values;
    // The properties the template stored for its category are shown from the listing's rows.
    m_properties->ClearCSPControls();
    m_propertiesBuilt = false;
    SetFields(m_values, true);
    m_description->setListing(m_values.listingId, m_values.description);
    m_description->LoadDescriptionView();
    m_description->setToolbarEnabled(false);
    m_pictures->ClearPictureSlots();
    m_pictures->ShowAllPictures();
}
