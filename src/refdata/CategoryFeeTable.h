#pragma once

#include <QList>

namespace bq {

// A category the marketplace charges a fee per piece for, with the fee in forints.
struct CategoryFeeRow {
    qint32 categoryId;
    qint32 pricePerPiece;
};

// The fixed table of categories with a listing fee; a category without a row pays what its
// nearest listed ancestor pays.
const QList<CategoryFeeRow>& CategoryFeeTable();

} // namespace bq
