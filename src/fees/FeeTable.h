#pragma once

#include <QList>
#include <QString>

namespace bq {

// One paid highlight feature: its bit of the `Features` set, its price in forints and the label
// of its line in the fee message.
struct FeeTableRow {
    int bit = 0;
    int price = 0;
    QString label;
};

// The 25 fee rows in their fixed order (the subtitle rows of the two sites are rows 7 and 20,
// counted from 1).
const QList<FeeTableRow>& FeeTable();

inline constexpr int FeeTableSize = 25;
inline constexpr int SubtitleMarlioRow = 6;  // index of row 7
inline constexpr int SubtitleKufrixRow = 19; // index of row 20

// The order in which the message lists the rows (indexes into FeeTable()).
const QList<int>& FeeMessageRowOrder();

// The fixed fees besides the features.
inline constexpr int HiddenMinimumFeeMarlio = 120;
inline constexpr int HiddenMinimumFeeKufrix = 140;
inline constexpr int FlatUploadFee = 3;

// The upload fee graded by value (minimum price times quantity); 0 up to 1 forint.
int GradedUploadFee(qint64 value);

} // namespace bq
