#pragma once

#include <QString>

namespace bq {

// The fixed HTML pieces the preview puts in for some placeholders. Where a piece shows a picture
// of the marketplace, the picture's address starts with the image base URL.
class PreviewFragments final {
public:
    explicit PreviewFragments(const QString& imageBaseUrl);

    QString closedAuctionTable() const;
    QString noMinimumTable() const;
    QString closedAuctionCells() const;
    QString bidBox() const;
    QString minimumPriceRow() const;
    QString closedAuctionRow() const;
    QString buyNowBox() const;
    QString fixedPriceLabel() const;
    QString watchAndTermsBlock() const;
    QString buyNowLabel() const;
    QString severalPiecesIcon() const;
    QString widthAttribute() const;
    QString pieceCounter() const;
    QString closedAuctionTableRow() const;
    QString quantityText() const;
    QString singlePieceField() const;
    QString bestOfferContainer() const;
    QString bestOfferTable() const;
    QString startingPriceRow() const;
    QString fiveMinuteRow() const;
    QString deliveryInformationHeading() const;
    QString loupeImage() const;

private:
    QString m_base;
};

} // namespace bq
