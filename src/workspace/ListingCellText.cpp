/*
 * Turns stored listing cell values into what a grid shows, into hover texts and into sample texts
 * for first column widths. columnKind maps a field name in any letter case to a column kind.
 * display, toolTip, isAmount and TypicalCellText all branch on that kind. The helpers look codes
 * up in the reference lists, delivery templates, warranty list and message table, and fall back to
 * the stored text when the value is not a whole number or names nothing. ListingCellText keeps
 * references to the three lists, so they must outlive it.
 */
#include "workspace/ListingCellText.h"

#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/TextHelpers.h"
#include "core/WarrantyList.h"
#include "refdata/ReferenceLists.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

enum class Column {
    Other,
    Category,
    Country,
    Region,
    DeliveryTemplate,
    Duration,
    Relists,
    Warranty,
    AuctionType,
    State,
    Amount
};

Column columnKind(const QString& field)
{
    // The keys are lower case and the lookup lower-cases the field; the map is built once; names
    // not in it fall to Other, which shows the stored text.
    static const QHash<QString, Column> kinds = {
        {u"category"_s, Column::Category},      {u"country"_s, Column::Country},
        {u"region"_s, Column::Region},          {u"payment"_s, Column::DeliveryTemplate},
        {u"duration"_s, Column::Duration},      {u"productrebidtime"_s, Column::Relists},
        {u"warranty"_s, Column::Warranty},      {u"auktiontype"_s, Column::AuctionType},
        {u"uploaded"_s, Column::State},         {u"productupsetprice"_s, Column::Amount},
        {u"productminprice"_s, Column::Amount}, {u"productfixprice"_s, Column::Amount},
        {u"productbidinc"_s, Column::Amount},   {u"shippingcost"_s, Column::Amount},
        {u"productprice"_s, Column::Amount},
    };
    return kinds.value(field.toLower(), Column::Other);
}

// The text is trimmed before parsing: " 12 " gives 12, while "12.5", "" or "abc" give nothing.
std::optional<qint64> wholeNumber(const QVariant& stored)
{
    bool ok = false;
    const qint64 number = stored.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QString auctionTypeText(const QVariant& stored)
{
    const MessageTable& t = Messages();
    // A value that is not a number is treated as AuctionNone and falls to the default, so it is
    // shown as stored, as is any unknown code.
    switch (wholeNumber(stored).value_or(AuctionNone)) {
    case AuctionNormal:
        return t.editorNormalAuction.trimmed();
    case AuctionDutch:
        return t.editorDutchAuction.trimmed();
    case AuctionFixedPrice:
        return t.editorFixPriceSale.trimmed();
    default:
        return stored.toString();
    }
}

QString stateText(const QVariant& stored)
{
    // The state is compared as text with the three state constants; any other value is shown
    // unchanged.
    const QString state = stored.toString();
    if (state == StateEditing)
        return u"Szerkesztés alatt"_s;
    if (state == StateWaiting)
        return u"Feltöltésre vár"_s;
    if (state == StateUploaded)
        return u"Feltöltve"_s;
    return state;
}

// Cells longer than this show their whole text on hover.
constexpr qsizetype LongCellText = 30;

} // namespace

ListingCellText::ListingCellText(const ReferenceLists& lists, const DeliveryTemplateList& templates,
                                 const WarrantyList& warranty)
    : m_lists(lists), m_templates(templates), m_warranty(warranty)
{
}

QString ListingCellText::display(const QString& field, const QVariant& stored) const
{
    // A NULL shows as empty before any lookup, so the helpers below never get one.
    if (stored.isNull())
        return {};
    switch (columnKind(field)) {
    case Column::Category:
        return categoryText(stored);
    case Column::Country:
        return placeText(stored, false);
    case Column::Region:
        return placeText(stored, true);
    case Column::DeliveryTemplate:
        return deliveryTemplateText(stored);
    case Column::Duration: {
        const std::optional<qint64> days = wholeNumber(stored);
        // Only a positive whole number gets the day suffix: "7" becomes "7 nap", while "0", "-1"
        // or "x" are shown as stored.
        return days && *days > 0 ? u"%1 nap"_s.arg(*days) : stored.toString();
    }
    case Column::Relists:
        // A value that is not a number gives an empty optional, which never equals UntilSold.
        return wholeNumber(stored) == UntilSold ? Messages().durationUntilSold : stored.toString();
    case Column::Warranty:
        return warrantyText(stored);
    case Column::AuctionType:
        return auctionTypeText(stored);
    case Column::State:
        return stateText(stored);
    case Column::Amount:
        return AmountText(stored);
    case Column::Other:
        break;
    }
    return stored.toString();
}

QString ListingCellText::toolTip(const QString& field, const QVariant& stored) const
{
    if (columnKind(field) == Column::Category) {
        const std::optional<qint64> id = wholeNumber(stored);
        // The list is scanned in full; an unknown ID, an ID that is not a number, or a top-level
        // category (parentId 0) gives no hover text.
        for (const CategoryEntry& category : m_lists.CategoryList) {
            if (id && category.id == *id && category.parentId != 0)
                return m_lists.CategoryName(category.parentId);
        }
        return {};
    }
    const QString text = stored.toString();
    // A fault text always shows whole: it is what the seller has to act on.
    if (field.compare(u"Mistake"_s, Qt::CaseInsensitive) == 0)
        return text;
    // The whole text shows only past 30 characters: a 31-character title gets a tooltip, a
    // 30-character one does not.
    return text.size() > LongCellText ? text : QString();
}

bool ListingCellText::isAmount(const QString& field)
{
    return columnKind(field) == Column::Amount;
}

QString ListingCellText::categoryText(const QVariant& stored) const
{
    const std::optional<qint64> id = wholeNumber(stored);
    // The ID is narrowed to qint32 for the lookup; an empty name falls back to the stored text.
    const QString name = id ? m_lists.CategoryName(static_cast<qint32>(*id)) : QString();
    return name.isEmpty() ? stored.toString() : name;
}

QString ListingCellText::placeText(const QVariant& stored, bool region) const
{
    const std::optional<qint64> id = wholeNumber(stored);
    // region picks which list is searched; the first place with the ID wins.
    for (const PlaceEntry& place : region ? m_lists.RegionList : m_lists.CountryList) {
        if (id && place.id == *id)
            return place.name;
    }
    return stored.toString();
}

QString ListingCellText::deliveryTemplateText(const QVariant& stored) const
{
    const std::optional<qint64> id = wholeNumber(stored);
    // The first template with the ID wins; none shows the stored value.
    for (const DeliveryTemplate& deliveryTemplate : m_templates) {
        if (id && deliveryTemplate.id == *id)
            return deliveryTemplate.name;
    }
    return stored.toString();
}

QString ListingCellText::warrantyText(const QVariant& stored) const
{
    // A code of no entry reads "Nincs", as the editor shows it.
    const std::optional<qint64> code = wholeNumber(stored);
    if (!code)
        return stored.toString();
    // at() relies on positionOfCode giving a valid index into entries() for any code.
    return m_warranty.entries().at(m_warranty.positionOfCode(static_cast<int>(*code))).caption;
}

QString TypicalCellText(const QString& field)
{
    static const QHash<QString, QString> samples = {
        {u"productname"_s, u"Régi porcelán váza, kézzel festett"_s},
        {u"subtitle"_s, u"Hibátlan állapotban"_s},
        {u"mistake"_s, u"Nincs kategória megadva!"_s},
        {u"productbidstartdate"_s, u"2030. 01. 01. 10:00:00"_s},
        {u"prodatfin"_s, u"2030. 01. 01. 10:00:00"_s},
        {u"custrealname"_s, u"Kovács Mária"_s},
        {u"climail"_s, u"kovacs.maria@example.hu"_s},
        {u"cliaddress"_s, u"1111 Budapest, Fő utca 1."_s},
    };
    // Samples are looked up before column kinds, so a field that has a sample never reaches the
    // switch; kinds without a case of their own get "123456".
    if (const auto it = samples.constFind(field.toLower()); it != samples.cend())
        return *it;
    switch (columnKind(field)) {
    case Column::Category:
        return u"Porcelán, kerámia"_s;
    case Column::Country:
        return u"Magyarország"_s;
    case Column::Region:
        return u"Borsod-Abaúj-Zemplén"_s;
    case Column::DeliveryTemplate:
        return u"Posta, utánvét"_s;
    case Column::Relists:
        return Messages().durationUntilSold;
    case Column::Amount:
        // The no-break spaces match the form AmountText produces, so a sample is as wide as a real
        // amount.
        return u"1\u00A0234\u00A0567\u00A0Ft"_s;
    default:
        return u"123456"_s;
    }
}

QString AmountText(const QVariant& stored)
{
    const std::optional<qint64> amount = wholeNumber(stored);
    if (!amount)
        return stored.toString();
    // The grouped digits and "Ft" are joined by a no-break space, so an amount never wraps between
    // them.
    return GroupedDigits(*amount) + u"\u00A0Ft"_s;
}

} // namespace bq
