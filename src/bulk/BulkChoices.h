#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace bq {

struct BulkField;

// The items the row controls of the bulk modification offer, shared by the window, the command
// line and the checks of the values.

// The items of a kind-2 row: "1 nap" … "11 nap", "14 nap", "21 nap" for the duration; "0" … "3"
// and "Amíg el nem adom" for the relists.
QStringList NumberChoices(const BulkField& field);
// The number an item of a kind-2 row stores ("5 nap" 5, "Amíg el nem adom" 999); nothing for an
// item the row does not offer.
std::optional<int> NumberOfChoice(const BulkField& field, const QString& item);

inline constexpr QStringView BestOfferOff = u"-- --";
// "-- --", then "75%" … "100%".
QStringList BulkBestOfferChoices();

// The start modes of a kind-3 row.
inline constexpr QStringView StartAtGivenTime = u"Megadott időben indul";
inline constexpr QStringView StartWhenUploaded = u"Feltöltéskor indul";

// The minutes of a kind-9 step option ("5 perces eltolással" gives 5), or nothing.
std::optional<int> StepMinutes(const BulkField& field, const QString& option);

// The step index of kind 9 starts again after this many minutes (21 days).
inline constexpr int StaggerLimitMinutes = 30240;

// The highlight boxes and the product-flag boxes of the highlights page, each with its bits.
enum class BulkBoxGroup { Common, Marlio, Kufrix, Flags };
struct BulkBox {
    QString objectName;
    QString caption;
    qint32 bits;
    BulkBoxGroup group;
};
const QList<BulkBox>& BulkFeatureBoxes();
const QList<BulkBox>& BulkFlagBoxes();
// The bits some box of the list sets.
qint32 BitsOfBoxes(const QList<BulkBox>& boxes);

} // namespace bq
