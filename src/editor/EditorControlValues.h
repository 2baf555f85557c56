#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace bq {

// What the controls of the editor's pages hold, as plain values: the texts of the edits, the
// value carried by the chosen item of each drop-down (nothing when none is chosen) and the
// state of every check box and radio button. The window fills it from its controls; the
// command line builds it from a listing's values the way the window would show them.
struct EditorControlValues {
    // Page 1: the title and subtitle, and the category taken from the tree (0: none).
    QString name;
    QString subtitle;
    QString description;
    qint32 categoryId = 0;

    // Place of the goods.
    std::optional<qint32> countryId;
    std::optional<qint32> regionId;
    QString regionName;
    QString placeText;

    // Goods type and warranty; `warrantyPosition` is the drop-down position.
    bool isNew = false;
    bool isUsed = false;
    int warrantyPosition = 0;

    // Auction type (0: neither radio, 1: normal, 3: fixed price) and its best-offer choice
    // (nothing, or a percentage from 75 to 99).
    int auctionType = 0;
    std::optional<qint32> bestOfferPercent;
    bool autoAccept = false;

    // Price edits as typed.
    QString quantityText;
    QString startingPriceText;
    QString minimumPriceText;
    QString fixedPriceText;
    QString bidIncrementText;
    bool minimumPricePublic = false;

    // Sites and options.
    bool siteMarlio = false;
    bool siteKufrix = false;
    bool invoice = false;
    // Object names of the checked highlight boxes (see FeatureBoxes).
    QSet<QString> checkedFeatureBoxes;

    // Timing: the value carried by the chosen relist and duration items.
    qint32 relists = 0;
    qint32 duration = 0;
    bool startAtUpload = true;
    QDateTime startTime;

    // Delivery.
    std::optional<qint32> deliveryTemplateId;
    bool sellerPays = false;
    bool buyerPays = false;
};

} // namespace bq
