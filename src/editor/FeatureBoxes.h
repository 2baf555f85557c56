#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QSet>
#include <QString>

namespace bq {

// Which site's highlight group a feature box belongs to.
enum class FeatureSite { None, Marlio, Kufrix };

// One highlight check box of the editor: its object name, the `Features` bits it sets when
// checked, and its site group.
struct FeatureBox {
    QLatin1StringView objectName;
    qint32 bits;
    FeatureSite site;
};

// Every highlight check box in the order of the bit table.
const QList<FeatureBox>& FeatureBoxes();

// The two pre-listing boxes, checked only while the start time can be chosen.
inline constexpr QLatin1StringView MarlioPreListingBox{"checkPrelist"};
inline constexpr QLatin1StringView KufrixPreListingBox{"checkKufrixPrelist"};

// `Features` from the checked boxes: the bits of each checked box, plus `FeatBestOffer` when a
// best offer is chosen. The value-limited exchange box sets both exchange bits; the plain one is
// then not looked at.
qint32 ComposeFeatures(const QSet<QString>& checkedBoxes, qint32 bestOffer);

// The boxes a stored `Features` value checks: each box whose bits are all set; the pre-listing
// boxes only when `preListingEnabled`.
QSet<QString> CheckedFeatureBoxes(qint32 features, bool preListingEnabled);

} // namespace bq
