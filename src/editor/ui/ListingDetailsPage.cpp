/*
 * Drives the page of the listing editor that holds location, goods type and warranty, auction
 * type, prices, highlights, timing and delivery. buildLists fills the combo boxes from reference
 * lists. showValues then copies an EditorControlValues into the controls, and controlValues reads
 * them back into a new one. Both go through selectValue and selectedValue, which map a combo box's
 * item data to an optional id. Click and change handlers keep dependent controls in step: the
 * sites, the auction type, start on upload, the country and the delivery template. Site and
 * pre-listing switches and the checked feature boxes are shared with the ListingFeaturesPanel
 * passed in by reference.
 */
#include "editor/ui/ListingDetailsPage.h"

#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "core/WarrantyList.h"
#include "editor/DeliveryMemoText.h"
#include "editor/ui/ListingFeaturesPanel.h"
#include "refdata/ReferenceLists.h"

#include "ui_ListingDetailsPage.h"

#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

// The country id for which the region combo is enabled and the place field shown; it is also the
// default country in buildLists.
constexpr qint32 Hungary = 506;

} // namespace

ListingDetailsPage::ListingDetailsPage(bq::UserInteraction& ui, ListingFeaturesPanel& features, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::ListingDetailsPage>()), m_ui(ui), m_features(features)
{
    m_form->setupUi(this);
    const bq::MessageTable& texts = bq::Messages();
    m_form->GroupBox2->setTitle(texts.editorLocationGroup);
    m_form->GroupBox1->setTitle(texts.editorGoodsTypeWarrantyGroup);
    m_form->GroupBox8->setTitle(texts.editorAuctionTypeGroup);
    m_form->GroupBox5->setTitle(texts.editorHighlightsGroup);
    m_form->GroupBox7->setTitle(texts.editorTimingGroup);
    m_form->GroupBox9->setTitle(texts.editorDeliveryPaymentGroup);
    m_form->CountryLabel->setText(texts.editorCountryLabel);
    m_form->RegionLabel->setText(texts.editorRegionLabel);
    m_form->ProductPlaceLabel->setText(texts.editorPlaceLabel);
    m_form->RadioNew->setText(texts.editorConditionNew);
    m_form->RadioUsed->setText(texts.editorConditionUsed);
    m_form->WarrantyLabel->setText(texts.editorWarrantyLabel);
    m_form->RadioNormalAuction->setText(texts.editorNormalAuction);
    m_form->RadioFixpriceAuction->setText(texts.editorFixPriceSale);
    m_form->Label20->setText(texts.editorBestOfferThresholdLabel);
    m_form->CheckAuto->setText(texts.bulkBestOfferAutoAccept);
    m_form->QuantityLabel->setText(texts.editorQuantityLabel);
    m_form->StartPriceLabel->setText(texts.searchFieldStartPrice);
    m_form->MinPriceLabel->setText(texts.searchFieldMinimumPrice);
    m_form->FixPriceLabel->setText(texts.searchFieldFixPrice);
    m_form->BidIncLabel->setText(texts.editorBidIncrementLabel);
    m_form->CheckPublic->setText(texts.editorMinimumPricePublic);
    m_form->CheckClosed->setText(texts.editorHighlightClosedAuction);
    m_form->RelistLabel->setText(texts.editorRelistCountLabel);
    m_form->CheckUploadStart->setText(texts.editorStartOnUpload);
    m_form->DurationLabel->setText(texts.editorDurationLabel);
    m_form->DeliveryTemplateLabel->setText(texts.editorDeliveryTemplateLabel);
    m_form->DownloadDelivery->setText(texts.editorDownloadDeliveryTemplates);
    m_form->FreeDeliveryLabel->setText(texts.editorFreeDeliveryLabel);
    m_form->RadioSellerpay->setText(texts.editorYes);
    m_form->RadioBuyerpay->setText(texts.editorNo);
    m_form->MemoDeliveryLabel->setText(texts.deliveryDetailsHeading);

    // One validator, owned by the page, serves all five price and quantity fields. It accepts only
    // digits or empty text, so these fields hold unsigned whole numbers or nothing.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this);
    for (QLineEdit* edit :
         {m_form->EditPiece, m_form->EditUstartP, m_form->EditMinPrice, m_form->EditFixPrice, m_form->EditBidINc})
        edit->setValidator(digits);
    m_form->DateTimePicker1->setDisplayFormat(u"yyyy. MM. dd."_s);
    connectHandlers();
}

ListingDetailsPage::~ListingDetailsPage() = default;

void ListingDetailsPage::connectHandlers()
{
    // clicked comes only from the user, not from setChecked, so showValues applies both sites
    // itself after setting the boxes.
    connect(m_form->CheckMarlio, &QCheckBox::clicked, this, [this] { applySite(true); });
    connect(m_form->CheckKufrix, &QCheckBox::clicked, this, [this] { applySite(false); });
    connect(m_form->RadioNormalAuction, &QRadioButton::clicked, this, [this] { ShowAuctionType(bq::AuctionNormal); });
    connect(m_form->RadioFixpriceAuction, &QRadioButton::clicked, this,
            [this] { ShowAuctionType(bq::AuctionFixedPrice); });
    connect(m_form->CheckUploadStart, &QCheckBox::clicked, this, &ListingDetailsPage::CheckUploadStartClick);
    // activated fires only on a user choice, so the selectValue in showValues does not clear the
    // stored region and place; showValues sets their visibility itself.
    connect(m_form->ComboCountry, &QComboBox::activated, this, &ListingDetailsPage::ComboCountryChange);
    // editingFinished comes on Return or on losing focus, and that is when the place text is
    // checked against the region.
    connect(m_form->TextProductPlace, &QLineEdit::editingFinished, this, &ListingDetailsPage::TextProductPlaceExit);
    // currentIndexChanged also fires on changes made in code, including the clear() in
    // CreateDeliveryCombo. m_deliveryTemplates is already replaced by then, so the memo lookup
    // uses the new list.
    connect(m_form->ComboDeliveryTemplate, &QComboBox::currentIndexChanged, this,
            &ListingDetailsPage::ComboDeliveryTemplateChange);
    // The features and delivery-download buttons are only forwarded as page signals; this page
    // handles neither request.
    connect(m_form->Button23, &QPushButton::clicked, this, &ListingDetailsPage::featuresRequested);
    connect(m_form->DownloadDelivery, &QPushButton::clicked, this, &ListingDetailsPage::deliveryDownloadRequested);
}

void ListingDetailsPage::buildLists(const bq::EditorLists& lists)
{
    m_form->ComboCountry->clear();
    for (const bq::PlaceEntry& country : lists.refdata.CountryList)
        m_form->ComboCountry->addItem(country.name, country.id);
    // A fresh list selects the Hungary entry and no region.
    selectValue(m_form->ComboCountry, Hungary);
    m_form->ComboRegion->clear();
    for (const bq::PlaceEntry& region : lists.refdata.RegionList)
        m_form->ComboRegion->addItem(region.name, region.id);
    m_form->ComboRegion->setCurrentIndex(-1);
    m_form->ComboWarranty->clear();
    for (const bq::WarrantyEntry& entry : lists.warranty.entries())
        m_form->ComboWarranty->addItem(entry.caption, entry.code);
    m_form->ComboWarranty->setCurrentIndex(0);
    // Best offer starts with nothing chosen, showing the placeholder, whatever entries the choice
    // list holds.
    setChoices(m_form->ComboBestoffer, bq::BestOfferChoices(), -1);
    m_form->ComboBestoffer->setCurrentIndex(-1);
    m_form->ComboBestoffer->setPlaceholderText(u"-- --"_s);
    setChoices(m_form->ComboRelist, bq::RelistChoices(0), 0);
    setChoices(m_form->ComboDuration, bq::DurationChoices(bq::DefaultDuration), bq::DefaultDuration);
    m_form->CheckAuto->setChecked(false);
    // The delivery combo is rebuilt last, after the other lists.
    CreateDeliveryCombo(lists.deliveryTemplates);
}

void ListingDetailsPage::CreateDeliveryCombo(const bq::DeliveryTemplateList& templates)
{
    // The copy is kept so that ComboDeliveryTemplateChange can find the chosen template's details
    // by id.
    m_deliveryTemplates = templates;
    m_form->ComboDeliveryTemplate->clear();
    for (const bq::DeliveryTemplate& deliveryTemplate : templates)
        m_form->ComboDeliveryTemplate->addItem(deliveryTemplate.name, deliveryTemplate.id);
    m_form->ComboDeliveryTemplate->setPlaceholderText(bq::Messages().editorChooseOne);
    m_form->ComboDeliveryTemplate->setCurrentIndex(-1);
    // With no delivery templates, the download button replaces the combo; with any, the combo
    // replaces the button.
    m_form->DownloadDelivery->setVisible(templates.isEmpty());
    m_form->ComboDeliveryTemplate->setVisible(!templates.isEmpty());
    // Runs the change handler explicitly so that, with no template chosen, the memo and its label
    // are hidden.
    ComboDeliveryTemplateChange();
}

void ListingDetailsPage::setChoices(QComboBox* combo, const QList<bq::EditorChoice>& choices, qint32 selected)
{
    combo->clear();
    for (const bq::EditorChoice& choice : choices)
        combo->addItem(choice.caption, choice.value);
    // When no item carries `selected`, no item is selected.
    selectValue(combo, selected);
}

void ListingDetailsPage::showValues(const bq::EditorControlValues& c)
{
    m_form->CheckPublic->setChecked(c.minimumPricePublic);
    (c.sellerPays ? m_form->RadioSellerpay : m_form->RadioBuyerpay)->setChecked(true);
    (c.isNew ? m_form->RadioNew : m_form->RadioUsed)->setChecked(true);
    m_form->CheckBillable->setChecked(c.invoice);
    m_form->CheckMarlio->setChecked(c.siteMarlio);
    m_form->CheckKufrix->setChecked(c.siteKufrix);
    // Both sites are applied because the setChecked calls above emit no clicked signal.
    applySite(true);
    applySite(false);
    m_form->CheckAuto->setChecked(c.autoAccept);

    selectValue(m_form->ComboCountry, c.countryId);
    // Place visibility is set here directly rather than through ComboCountryChange, which would
    // reset the stored region and clear the place text.
    const bool hungary = c.countryId == Hungary;
    m_form->ProductPlaceLabel->setVisible(hungary);
    m_form->TextProductPlace->setVisible(hungary);
    m_form->ComboRegion->setEnabled(hungary);
    selectValue(m_form->ComboRegion, c.regionId);
    m_form->TextProductPlace->setText(c.placeText);

    // ShowAuctionType resets the quantity to 1, so the stored quantity must be written after it,
    // as it is below.
    ShowAuctionType(c.auctionType);
    selectValue(m_form->ComboBestoffer, c.bestOfferPercent);
    m_form->ComboWarranty->setCurrentIndex(c.warrantyPosition);
    m_form->EditUstartP->setText(c.startingPriceText);
    m_form->EditMinPrice->setText(c.minimumPriceText);
    m_form->EditFixPrice->setText(c.fixedPriceText);
    m_form->EditPiece->setText(c.quantityText);
    m_form->EditBidINc->setText(c.bidIncrementText);
    // The relist and duration lists are rebuilt from the stored values before those values are
    // selected.
    setChoices(m_form->ComboRelist, bq::RelistChoices(c.relists), c.relists);
    setChoices(m_form->ComboDuration, bq::DurationChoices(c.duration), c.duration);

    selectValue(m_form->ComboDeliveryTemplate, c.deliveryTemplateId);
    // Called explicitly because selectValue emits no change when the index stays the same, and the
    // memo must still match the template.
    ComboDeliveryTemplateChange();

    m_form->DateTimePicker1->setDate(c.startTime.date());
    m_form->DateTimePicker2->setTime(c.startTime.time());
    m_form->CheckUploadStart->setChecked(c.startAtUpload);
    // setChecked emits no clicked signal, so the date pickers and pre-listing are updated by this
    // explicit call.
    CheckUploadStartClick();
    m_features.showChecked(c.checkedFeatureBoxes);
    // CheckClosed lives on this page, but its state travels in the same set of feature-box object
    // names as the feature panel's boxes.
    m_form->CheckClosed->setChecked(c.checkedFeatureBoxes.contains(m_form->CheckClosed->objectName()));
}

bq::EditorControlValues ListingDetailsPage::controlValues() const
{
    bq::EditorControlValues c;
    c.countryId = selectedValue(m_form->ComboCountry);
    c.regionId = selectedValue(m_form->ComboRegion);
    // The region name is filled only when a region id is selected; otherwise it stays empty.
    c.regionName = c.regionId ? m_form->ComboRegion->currentText() : QString();
    c.placeText = m_form->TextProductPlace->text();
    c.isNew = m_form->RadioNew->isChecked();
    c.isUsed = m_form->RadioUsed->isChecked();
    c.warrantyPosition = m_form->ComboWarranty->currentIndex();
    // 0 stands for neither radio button being checked.
    c.auctionType = m_form->RadioFixpriceAuction->isChecked() ? bq::AuctionFixedPrice
        : m_form->RadioNormalAuction->isChecked()             ? bq::AuctionNormal
                                                              : 0;
    c.bestOfferPercent = selectedValue(m_form->ComboBestoffer);
    c.autoAccept = m_form->CheckAuto->isChecked();
    c.quantityText = m_form->EditPiece->text();
    c.startingPriceText = m_form->EditUstartP->text();
    c.minimumPriceText = m_form->EditMinPrice->text();
    c.fixedPriceText = m_form->EditFixPrice->text();
    c.bidIncrementText = m_form->EditBidINc->text();
    c.minimumPricePublic = m_form->CheckPublic->isChecked();
    c.siteMarlio = m_form->CheckMarlio->isChecked();
    c.siteKufrix = m_form->CheckKufrix->isChecked();
    c.invoice = m_form->CheckBillable->isChecked();
    c.checkedFeatureBoxes = m_features.checkedBoxes();
    // Adds CheckClosed's object name, matching the way showValues reads it back.
    if (m_form->CheckClosed->isChecked())
        c.checkedFeatureBoxes.insert(m_form->CheckClosed->objectName());
    // With nothing selected, relists falls back to 0 and duration to the default.
    c.relists = selectedValue(m_form->ComboRelist).value_or(0);
    c.duration = selectedValue(m_form->ComboDuration).value_or(bq::DefaultDuration);
    c.startAtUpload = m_form->CheckUploadStart->isChecked();
    c.startTime = QDateTime(m_form->DateTimePicker1->date(), m_form->DateTimePicker2->time());
    c.deliveryTemplateId = selectedValue(m_form->ComboDeliveryTemplate);
    c.sellerPays = m_form->RadioSellerpay->isChecked();
    c.buyerPays = m_form->RadioBuyerpay->isChecked();
    return c;
}

void ListingDetailsPage::applySite(bool marlio)
{
    const QCheckBox* site = marlio ? m_form->CheckMarlio : m_form->CheckKufrix;
    // The feature panel enables or disables the features of one site according to that site's
    // check box.
    m_features.setSiteEnabled(marlio ? bq::FeatureSite::Marlio : bq::FeatureSite::Kufrix, site->isChecked());
}

void ListingDetailsPage::ShowAuctionType(int type)
{
    m_auctionType = type;
    // Every change of auction type resets the quantity to 1.
    m_form->EditPiece->setText(u"1"_s);
    const QList<std::pair<QWidget*, QLabel*>> priceControls = {
        {m_form->EditPiece, m_form->QuantityLabel},    {m_form->EditUstartP, m_form->StartPriceLabel},
        {m_form->EditMinPrice, m_form->MinPriceLabel}, {m_form->EditFixPrice, m_form->FixPriceLabel},
        {m_form->EditBidINc, m_form->BidIncLabel},     {m_form->CheckPublic, nullptr},
    };
    const bool normal = type == bq::AuctionNormal;
    const bool fixed = type == bq::AuctionFixedPrice;
    for (const auto& [control, label] : priceControls) {
        // A normal auction enables every price control except the quantity, including CheckPublic.
        // A fixed-price sale enables only the quantity and the fixed price. Type 0 enables none of
        // them.
        const bool usable = normal ? control != m_form->EditPiece
                                   : fixed && (control == m_form->EditPiece || control == m_form->EditFixPrice);
        control->setEnabled(usable);
        if (label)
            setBold(label, usable);
    }
    // The best-offer controls appear only for fixed-price sales.
    m_form->Label20->setVisible(fixed);
    m_form->ComboBestoffer->setVisible(fixed);
    m_form->CheckAuto->setVisible(fixed);
    // An auto-exclusive group cannot uncheck its checked button. For type 0, exclusivity is
    // switched off so that both buttons can end unchecked, and it is switched back on afterwards.
    m_form->RadioNormalAuction->setAutoExclusive(type != 0);
    m_form->RadioFixpriceAuction->setAutoExclusive(type != 0);
    m_form->RadioNormalAuction->setChecked(normal);
    m_form->RadioFixpriceAuction->setChecked(fixed);
    m_form->RadioNormalAuction->setAutoExclusive(true);
    m_form->RadioFixpriceAuction->setAutoExclusive(true);
}

void ListingDetailsPage::CheckUploadStartClick()
{
    const bool atUpload = m_form->CheckUploadStart->isChecked();
    // Starting at upload leaves the date and time unused, so the pickers and pre-listing are
    // disabled.
    m_form->DateTimePicker1->setEnabled(!atUpload);
    m_form->DateTimePicker2->setEnabled(!atUpload);
    m_features.setPreListingEnabled(!atUpload);
}

void ListingDetailsPage::ComboCountryChange()
{
    const std::optional<qint32> country = selectedValue(m_form->ComboCountry);
    // With no country selected, the region and place are left as they are.
    if (!country)
        return;
    const bool hungary = *country == Hungary;
    if (hungary) {
        m_form->ComboRegion->setCurrentIndex(-1);
    } else {
        const int abroad = m_form->ComboRegion->findText(u"Külföld"_s, Qt::MatchExactly);
        int last = abroad;
        // Takes the last item whose text is exactly "Külföld". When there is none, abroad is -1,
        // the loop never runs and the region is cleared.
        for (int i = abroad + 1; abroad >= 0 && i < m_form->ComboRegion->count(); ++i) {
            if (m_form->ComboRegion->itemText(i) == u"Külföld"_s)
                last = i;
        }
        m_form->ComboRegion->setCurrentIndex(last);
        // The place text is cleared for any country other than Hungary.
        m_form->TextProductPlace->clear();
    }
    m_form->ComboRegion->setEnabled(hungary);
    m_form->TextProductPlace->setVisible(hungary);
    m_form->ProductPlaceLabel->setVisible(hungary);
}

void ListingDetailsPage::TextProductPlaceExit()
{
    const QString message
        = bq::BudapestDistrictMessage(m_form->ComboRegion->currentText(), m_form->TextProductPlace->text());
    // An empty message means the place text needs no remark.
    if (message.isEmpty())
        return;
    m_ui.showMessage({bq::UserInteraction::Icon::None, QString(), message, {u"Ok"_s}});
    // After the message, focus goes back to the place field so the user can correct it.
    m_form->TextProductPlace->setFocus();
}

void ListingDetailsPage::ComboDeliveryTemplateChange()
{
    const std::optional<qint32> id = selectedValue(m_form->ComboDeliveryTemplate);
    // The memo and its label show only while a template is chosen; if the chosen id is not in the
    // list, the memo stays visible but empty.
    m_form->MemoDelivery->setVisible(id.has_value());
    m_form->MemoDeliveryLabel->setVisible(id.has_value());
    m_form->MemoDelivery->clear();
    for (const bq::DeliveryTemplate& deliveryTemplate : m_deliveryTemplates) {
        if (id && deliveryTemplate.id == *id)
            m_form->MemoDelivery->setPlainText(bq::DeliveryMemoText(deliveryTemplate));
    }
}

void ListingDetailsPage::setBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    // The minimum width is measured in bold even when the label is being set to normal weight.
    font.setBold(true);
    // Room for the bold caption either way, so that switching never cuts it.
    label->setMinimumWidth(QFontMetrics(font).horizontalAdvance(label->text()) + 2);
    font.setBold(bold);
    label->setFont(font);
}

std::optional<qint32> ListingDetailsPage::selectedValue(const QComboBox* combo)
{
    // No selected item, or negative item data, both mean no choice.
    if (combo->currentIndex() < 0)
        return std::nullopt;
    const qint32 value = combo->currentData().toInt();
    return value >= 0 ? std::optional<qint32>(value) : std::nullopt;
}

void ListingDetailsPage::selectValue(QComboBox* combo, std::optional<qint32> value)
{
    // An empty value, or one no item carries, leaves the combo with no selected item.
    combo->setCurrentIndex(value ? combo->findData(*value) : -1);
}
