#pragma once

#include "editor/EditorChoices.h"
#include "editor/EditorControlValues.h"
#include "editor/ListingFieldRules.h"

#include <QWidget>

#include <memory>

class ListingFeaturesPanel;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class ListingDetailsPage;
}

namespace bq {
class UserInteraction;
}

// The product details page of the editor (`Panel1`): place, goods type and warranty, auction
// type and prices, sites, timing and delivery. It shows a listing's control values, reads them
// back, and makes the controls react to each other; the rules themselves are in the logic.
class ListingDetailsPage final : public QWidget {
    Q_OBJECT

public:
    ListingDetailsPage(bq::UserInteraction& ui, ListingFeaturesPanel& features, QWidget* parent = nullptr);
    ~ListingDetailsPage() override;

    // Builds the fixed drop-downs and the delivery templates from `lists`.
    void buildLists(const bq::EditorLists& lists);
    // Fills the delivery-template drop-down again (after a download).
    void CreateDeliveryCombo(const bq::DeliveryTemplateList& templates);

    // Shows `controls`: the details of a listing, in the order the editor shows them.
    void showValues(const bq::EditorControlValues& controls);
    // The details as the controls hold them; page-1 fields are left empty.
    bq::EditorControlValues controlValues() const;

Q_SIGNALS:
    void featuresRequested();
    void deliveryDownloadRequested();

private:
    void connectHandlers();
    void setChoices(QComboBox* combo, const QList<bq::EditorChoice>& choices, qint32 selected);
    void applySite(bool marlio);
    void ShowAuctionType(int type);
    void CheckUploadStartClick();
    void ComboCountryChange();
    void TextProductPlaceExit();
    void ComboDeliveryTemplateChange();
    static void setBold(QLabel* label, bool bold);
    static std::optional<qint32> selectedValue(const QComboBox* combo);
    static void selectValue(QComboBox* combo, std::optional<qint32> value);

    std::unique_ptr<Ui::ListingDetailsPage> m_form;
    bq::UserInteraction& m_ui;
    ListingFeaturesPanel& m_features;
    bq::DeliveryTemplateList m_deliveryTemplates;
    int m_auctionType = 0;
};
