/*
 * Drives the bulk modification dialog. Four stacked pages are switched by buttons, and one apply
 * button hands the shown page's choices to a bq::BulkModification built over the listings
 * database. modify stores the listing ids and runs the dialog modally; the dialog stays open
 * across any number of applies and reports whether at least one of them changed a listing. Each
 * time the window is shown, showEvent reloads the category tree and resets the highlight switches,
 * the description mode and the description document. The category page builds its property
 * controls lazily on the first press of Button8 for the selected category, and applyShownPage
 * sends properties only when they were built.
 */
#include "bulk/ui/BulkModificationWindow.h"

#include "appstate/AppState.h"
#include "bulk/BulkChoices.h"
#include "bulk/BulkModification.h"
#include "bulk/ui/BulkFieldRowsFrame.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "core/ui/HtmlView.h"
#include "refdata/CategoryOrder.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ui/CategoryPropertiesFrame.h"
#include "ui_BulkModificationWindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// These values are the indexes of the Pages stack widget (showPage passes them to setCurrentIndex)
// and are what m_page holds.
enum Page { FieldsPage = 0, CategoryPage = 1, HighlightsPage = 2, DescriptionPage = 3 };

} // namespace

BulkModificationWindow::BulkModificationWindow(bq::AppState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_form(std::make_unique<Ui::BulkModificationWindow>())
    , m_rows(nullptr)
    , m_properties(nullptr)
{
    m_form->setupUi(this);
    setFixedSize(638, 502);
    // Created without a parent; setWidget makes the scroll area its owner.
    m_rows = new BulkFieldRowsFrame(m_state.bulkFields, m_state.refdata);
    m_form->FieldRowsArea->setWidget(m_rows);
    // Hidden until togglePropertyControls shows it, and only then filled for the selected
    // category.
    m_properties = new CategoryPropertiesFrame(m_state.refdata, m_form->Panel9);
    m_form->Panel9->layout()->addWidget(m_properties);
    m_form->Panel9->hide();
    createHighlightBoxes();
    createDescriptionEditor();

    const bq::MessageTable& texts = bq::Messages();
    // applyShownPage casts the selected index straight to bq::DescriptionChange, so the order of
    // these items decides which change each one picks; it refuses index 0.
    m_form->ComboDesc->addItems(
        {u"Nincs leírás módosítás"_s, u"Leírás elejére fűz"_s, u"Leírás végéhez ad"_s, u"Leírást lecseréli"_s});

    connect(m_form->Button4, &QPushButton::clicked, this, [this] { showPage(FieldsPage); });
    connect(m_form->Button3, &QPushButton::clicked, this, [this] { showPage(CategoryPage); });
    connect(m_form->Button6, &QPushButton::clicked, this, [this] { showPage(HighlightsPage); });
    // Opening the document here happens at most once per showing, because m_descriptionOpened
    // guards it.
    connect(m_form->Button7, &QPushButton::clicked, this, [this] {
        showPage(DescriptionPage);
        openDescriptionDocument();
    });
    // Button1 applies without closing. Button5 and Button2 only close the dialog, and modify
    // returns m_changed either way.
    connect(m_form->Button1, &QPushButton::clicked, this, &BulkModificationWindow::applyShownPage);
    connect(m_form->Button5, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->Button8, &QPushButton::clicked, this, &BulkModificationWindow::togglePropertyControls);
    connect(m_form->TreeView1, &QTreeWidget::currentItemChanged, this, &BulkModificationWindow::categoryChanged);
    // Both switches share one slot, which reads the state of both boxes, so either toggle
    // refreshes all four groups.
    connect(m_form->CheckBox1, &QCheckBox::toggled, this, &BulkModificationWindow::enableHighlightGroups);
    connect(m_form->CheckBox2, &QCheckBox::toggled, this, &BulkModificationWindow::enableHighlightGroups);

    setWindowTitle(texts.bulkCaption);
    m_form->Button3->setText(texts.bulkCategoriesButton);
    m_form->Button4->setText(texts.bulkOtherDataButton);
    m_form->Button6->setText(texts.bulkHighlightsButton);
    m_form->Button1->setText(texts.bulkModifyButton);
    m_form->Button5->setText(texts.bulkFinishButton);
    m_form->Label1->setText(texts.bulkFieldColumn);
    m_form->Label2->setText(texts.bulkOperationColumn);
    m_form->Label3->setText(texts.bulkValueColumn);
    m_form->Label6->setText(texts.bulkCategoriesLabel);
    // This sets the page buttons' enabled states, so the first showing opens on the field rows.
    showPage(FieldsPage);
}

BulkModificationWindow::~BulkModificationWindow() = default;

// Each box keeps its bit mask in the "bits" property; applyShownPage ORs the masks of the checked
// boxes on a group that is switched on.
void BulkModificationWindow::createHighlightBoxes()
{
    const auto add = [this](const bq::BulkBox& box, QLayout* layout, QList<QCheckBox*>& into) {
        auto* check = new QCheckBox(box.caption);
        check->setObjectName(box.objectName);
        check->setProperty("bits", box.bits);
        layout->addWidget(check);
        into.append(check);
    };
    for (const bq::BulkBox& box : bq::BulkFeatureBoxes()) {
        // A box of any group other than Common or Marlio lands in KufrixBoxes.
        QWidget* group = box.group == bq::BulkBoxGroup::Common ? m_form->CommonBoxes
            : box.group == bq::BulkBoxGroup::Marlio            ? m_form->MarlioBoxes
                                                               : m_form->KufrixBoxes;
        add(box, group->layout(), m_featureBoxes);
    }
    // The stretches go in after the boxes so that the boxes stay packed at the top of each column.
    static_cast<QVBoxLayout*>(m_form->CommonBoxes->layout())->addStretch();
    static_cast<QVBoxLayout*>(m_form->MarlioBoxes->layout())->addStretch();
    static_cast<QVBoxLayout*>(m_form->KufrixBoxes->layout())->addStretch();
    // The box stays in m_featureBoxes; hidden, it cannot be checked from the window.
    findChild<QCheckBox*>(u"CheckPendra"_s)->hide();
    auto* flags = static_cast<QGridLayout*>(m_form->FlagBoxes->layout());
    for (const bq::BulkBox& box : bq::BulkFlagBoxes()) {
        auto* check = new QCheckBox(box.caption);
        check->setObjectName(box.objectName);
        check->setProperty("bits", box.bits);
        const int at = int(m_flagBoxes.size());
        // Flags fill a grid three to a row. The fifth box (at = 4) goes to row 1, column 1.
        flags->addWidget(check, at / 3, at % 3);
        m_flagBoxes.append(check);
    }
    auto* seller = findChild<QCheckBox*>(u"CheckSellerPay"_s);
    auto* buyer = findChild<QCheckBox*>(u"CheckBuyerPay"_s);
    // The seller and buyer boxes form an exclusive pair, with the buyer side checked at the start.
    buyer->setChecked(true);
    connect(seller, &QCheckBox::toggled, this, [this, seller](bool on) { payerBoxToggled(seller, on); });
    connect(buyer, &QCheckBox::toggled, this, [this, buyer](bool on) { payerBoxToggled(buyer, on); });
}

// Sets the other box of the payer pair to the opposite state, so after any click exactly one of
// the two is checked.
void BulkModificationWindow::payerBoxToggled(QCheckBox* box, bool checked)
{
    QCheckBox* other
        = findChild<QCheckBox*>(box->objectName() == u"CheckSellerPay"_s ? u"CheckBuyerPay"_s : u"CheckSellerPay"_s);
    // Blocking the other box's signals keeps its toggled signal from calling this slot again for
    // the change made here.
    const QSignalBlocker quiet(other);
    other->setChecked(!checked);
}

// m_changed is reset for each run and only accumulates while exec blocks; it becomes true when any
// apply changes at least one listing.
bool BulkModificationWindow::modify(const QList<qint64>& ids)
{
    m_ids = ids;
    m_changed = false;
    exec();
    return m_changed;
}

void BulkModificationWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tree is rebuilt on every showing, so the category selected in the previous run is lost.
    loadCategoryTree();
    m_form->CheckBox1->setChecked(false);
    m_form->CheckBox2->setChecked(false);
    enableHighlightGroups();
    m_form->ComboDesc->setCurrentIndex(0);
    // Clearing the flag makes the next opening empty seged.htm again. If the window reopens on the
    // description page, the document is opened right away.
    m_descriptionOpened = false;
    if (m_page == DescriptionPage)
        openDescriptionDocument();
}

void BulkModificationWindow::showPage(int page)
{
    m_page = page;
    m_form->Pages->setCurrentIndex(page);
    // The button of the page already shown is disabled; the other three stay enabled.
    m_form->Button4->setEnabled(page != FieldsPage);
    m_form->Button3->setEnabled(page != CategoryPage);
    m_form->Button6->setEnabled(page != HighlightsPage);
    m_form->Button7->setEnabled(page != DescriptionPage);
}

void BulkModificationWindow::enableHighlightGroups()
{
    for (QWidget* group : {m_form->CommonBoxes, m_form->MarlioBoxes, m_form->KufrixBoxes})
        group->setEnabled(m_form->CheckBox1->isChecked());
    m_form->FlagBoxes->setEnabled(m_form->CheckBox2->isChecked());
}

// The tree cache file is written only when missing, and the result of that write is ignored.
void BulkModificationWindow::loadCategoryTree()
{
    const QList<bq::CategoryEntry>& categories = m_state.refdata.CategoryList;
    const QString treeFile = bq::ReferenceCacheFiles(m_state.folders).tree;
    if (!QFile::exists(treeFile))
        (void)bq::WriteCategoryTreeFile(treeFile, categories);
    // Signals are blocked while the tree is cleared and refilled; categoryChanged then runs once
    // at the end.
    const QSignalBlocker quiet(m_form->TreeView1);
    m_form->TreeView1->clear();
    QList<QTreeWidgetItem*> lastAtDepth;
    qsizetype position = 0;
    for (const bq::CategoryEntry& category : categories) {
        // lastAtDepth holds the last node at each open depth, and clamping attaches a node no
        // deeper than one below that chain. For depths 0, 1, 3 the third entry is clamped to 2 and
        // becomes a child of the depth-1 node. A negative depth clamps to 0 (top level).
        const qsizetype depth = std::clamp<qsizetype>(category.depth, 0, lastAtDepth.size());
        auto* node
            = depth == 0 ? new QTreeWidgetItem(m_form->TreeView1) : new QTreeWidgetItem(lastAtDepth.at(depth - 1));
        node->setText(0, category.name);
        // The stored value is the entry's index in CategoryList, which is what
        // selectedCategoryPosition returns.
        node->setData(0, Qt::UserRole, position++);
        // Truncating the list drops deeper nodes, so later entries cannot attach below a closed
        // branch.
        lastAtDepth.resize(depth);
        lastAtDepth.append(node);
    }
    categoryChanged();
}

qsizetype BulkModificationWindow::selectedCategoryPosition() const
{
    const QTreeWidgetItem* node = m_form->TreeView1->currentItem();
    // Returns -1 when no item is current.
    return node ? node->data(0, Qt::UserRole).toLongLong() : -1;
}

void BulkModificationWindow::categoryChanged()
{
    // Property controls built for the previous category are discarded, so the next press of
    // Button8 rebuilds them for the new one.
    m_properties->ClearCSPControls();
    m_propertiesBuilt = false;
    m_form->Panel9->hide();
    const qsizetype position = selectedCategoryPosition();
    // The property button shows only when a category is selected and its hasProperties equals 1.
    m_form->Button8->setVisible(position >= 0 && m_state.refdata.CategoryList.at(position).hasProperties == 1);
}

void BulkModificationWindow::togglePropertyControls()
{
    // Builds the controls on the first press for the current category; every press then flips the
    // panel's visibility.
    if (!m_propertiesBuilt) {
        m_properties->BuildCSPControls(selectedCategoryPosition());
        m_propertiesBuilt = true;
    }
    m_form->Panel9->setVisible(!m_form->Panel9->isVisible());
}

void BulkModificationWindow::applyShownPage()
{
    // A new modification object is built on the listings database for each press.
    bq::BulkModification bulk(m_state.databases.listings().database(), m_state.bulkFields, m_state.refdata);
    bulk.setProgress(&m_state.ui);
    // Starts as a success holding 0, so a page that returns early leaves nothing to report.
    bq::Result<int> changed = 0;
    switch (m_page) {
    case FieldsPage:
        changed = bulk.ApplyFields(m_ids, m_rows->rows());
        break;
    case CategoryPage: {
        // With nothing selected, the first top-level item is chosen. That fires categoryChanged,
        // which clears m_propertiesBuilt, so no properties are sent in that case.
        if (!m_form->TreeView1->currentItem() && m_form->TreeView1->topLevelItemCount() > 0)
            m_form->TreeView1->setCurrentItem(m_form->TreeView1->topLevelItem(0));
        const qsizetype position = selectedCategoryPosition();
        // An empty tree leaves no selection, and category 0 is passed.
        const qint32 category = position >= 0 ? m_state.refdata.CategoryList.at(position).id : 0;
        const std::optional<bq::SelectedPropertyList> properties
            = m_propertiesBuilt ? m_properties->CollectCSPValues(position) : std::nullopt;
        changed = bulk.ApplyCategory(m_ids, category, properties);
        break;
    }
    case HighlightsPage: {
        // ORs the bit masks of the checked boxes. A switched-on group with nothing checked
        // therefore sends 0, while a switched-off group sends nothing.
        const auto sum = [](const QList<QCheckBox*>& boxes) {
            qint32 bits = 0;
            for (const QCheckBox* box : boxes) {
                if (box->isChecked())
                    bits |= box->property("bits").toInt();
            }
            return bits;
        };
        const std::optional<qint32> features
            = m_form->CheckBox1->isChecked() ? std::optional<qint32>(sum(m_featureBoxes)) : std::nullopt;
        const std::optional<qint32> flags
            = m_form->CheckBox2->isChecked() ? std::optional<qint32>(sum(m_flagBoxes)) : std::nullopt;
        // With both switches off, the press does nothing and shows no message.
        if (!features && !flags)
            return;
        changed = bulk.ApplyHighlights(m_ids, features, flags);
        break;
    }
    case DescriptionPage: {
        const int mode = m_form->ComboDesc->currentIndex();
        // Index 0 is the "no description change" item.
        if (mode <= 0) {
            m_state.ui.notice(bq::Messages().bulkModeNotChosen);
            return;
        }
        // Without the edited document nothing changes: an empty text would wipe descriptions.
        const std::optional<QString> markup = descriptionMarkup();
        if (!markup) {
            m_state.ui.error(u"A szerkesztett leírás nem olvasható ki, egyik aukció sem változott."_s);
            return;
        }
        changed = bulk.ApplyDescription(m_ids, static_cast<bq::DescriptionChange>(mode), *markup);
        break;
    }
    }
    // On failure the error is shown and m_changed is left as it was.
    if (!changed) {
        m_state.ui.error(changed.errorText());
        return;
    }
    // Once true, m_changed stays true for the rest of this run.
    m_changed = m_changed || *changed > 0;
}

// Each toolbar button sends its editing command name to the HTML view; commands ending in "Color"
// first ask for a colour.
void BulkModificationWindow::createDescriptionEditor()
{
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    const struct {
        const char* objectName;
        QString caption;
        QString tip;
        QString command;
    } buttons[] = {
        {"JustifyLeftButton", u"Bal"_s, u"Balra igazítás"_s, u"JustifyLeft"_s},
        {"JustifyCenterButton", u"Közép"_s, u"Középre igazítás"_s, u"JustifyCenter"_s},
        {"JustifyRightButton", u"Jobb"_s, u"Jobbra igazítás"_s, u"JustifyRight"_s},
        {"JustifyFullButton", u"Sorkiz."_s, u"Sorkizárt"_s, u"JustifyFull"_s},
        {"OutdentButton", u"«"_s, u"Behúzás csökkentése"_s, u"Outdent"_s},
        {"IndentButton", u"»"_s, u"Behúzás"_s, u"Indent"_s},
        {"BoldButton", u"F"_s, u"Félkövér"_s, u"Bold"_s},
        {"ItalicButton", u"D"_s, u"Dőlt"_s, u"Italic"_s},
        {"UnderlineButton", u"A"_s, u"Aláhúzott"_s, u"Underline"_s},
        {"ForeColorButton", u"Szín"_s, u"Betűszín"_s, u"ForeColor"_s},
        {"BackColorButton", u"Háttér"_s, u"Háttérszín"_s, u"BackColor"_s},
    };
    for (const auto& each : buttons) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(each.objectName));
        button->setText(each.caption);
        button->setToolTip(each.tip);
        tools->addWidget(button);
        // The command is copied into a local so that each lambda captures its own string.
        const QString command = each.command;
        if (command.endsWith(u"Color"_s))
            connect(button, &QToolButton::clicked, this, [this, command] { applyColourCommand(command); });
        else
            connect(button, &QToolButton::clicked, this, [this, command] { m_descriptionView->execCommand(command); });
    }
    m_fontList = new QComboBox;
    m_fontList->setObjectName(u"cmbFont"_s);
    m_fontList->addItems(QFontDatabase::families());
    // Both lists start with nothing selected, and textActivated sends the chosen text. Sizes are
    // the strings "1" to "7".
    m_fontList->setCurrentIndex(-1);
    m_fontList->setMinimumWidth(120);
    m_fontList->setToolTip(u"Betűtípus"_s);
    m_fontSizeList = new QComboBox;
    m_fontSizeList->setObjectName(u"cmbFontSize"_s);
    for (int size = 1; size <= 7; ++size)
        m_fontSizeList->addItem(QString::number(size));
    m_fontSizeList->setCurrentIndex(-1);
    m_fontSizeList->setToolTip(u"Betűméret"_s);
    connect(m_fontList, &QComboBox::textActivated, this,
            [this](const QString& font) { m_descriptionView->execCommand(u"FontName"_s, font); });
    connect(m_fontSizeList, &QComboBox::textActivated, this,
            [this](const QString& size) { m_descriptionView->execCommand(u"FontSize"_s, size); });
    tools->addWidget(m_fontList, 1);
    tools->addWidget(m_fontSizeList);

    m_descriptionView = new HtmlView;
    m_descriptionView->setObjectName(u"WebBrowser1"_s);
    auto* area = static_cast<QVBoxLayout*>(m_form->DescriptionEditorArea->layout());
    area->addLayout(tools);
    area->addWidget(m_descriptionView, 1);
    // Design mode is switched on only after a successful load; a failed load leaves it off.
    connect(m_descriptionView, &HtmlView::loadFinished, this, [this](bool ok) {
        if (ok)
            m_descriptionView->setDesignMode(true);
    });
}

void BulkModificationWindow::openDescriptionDocument()
{
    // The guard keeps a second press during one showing from wiping what has already been typed.
    if (m_descriptionOpened)
        return;
    const QString file = m_state.folders.dataFile(u"seged.htm"_s);
    QFile empty(file);
    // Opening with Truncate empties seged.htm, so each showing starts from a blank document. On
    // failure, m_descriptionOpened stays false and the next call tries again.
    if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_state.ui.error(bq::Messages().fileOpenErrorPrefix + file);
        return;
    }
    empty.close();
    m_descriptionView->openFile(file);
    m_descriptionOpened = true;
}

void BulkModificationWindow::applyColourCommand(const QString& command)
{
    // The picker starts at black. Cancelling returns an invalid colour, and then no command is
    // sent.
    const QColor colour = QColorDialog::getColor(Qt::black, this);
    if (colour.isValid())
        m_descriptionView->execCommand(command, colour.name());
}

std::optional<QString> BulkModificationWindow::descriptionMarkup() const
{
    const std::optional<QString> html = m_descriptionView->outerHtml();
    // When the view yields no HTML, the caller refuses to apply anything.
    if (!html)
        return std::nullopt;
    return bq::BodyMarkup(*html);
}
