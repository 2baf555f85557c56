/*
 * Maps grid field names to captions from the message table, and names the fields that no grid
 * shows. Both functions lowercase the field before comparing, so matching ignores case.
 * `ColumnCaption` returns unknown fields exactly as given.
 */
#include "workspace/ColumnCaptions.h"

#include "core/MessageTable.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Keys must stay lowercase, because `ColumnCaption` lowercases the field before looking it up.
QHash<QString, QString> captionTable()
{
    const MessageTable& t = Messages();
    return {
        {u"category"_s, t.columnCategory},
        {u"productname"_s, t.columnProductName},
        {u"productqt"_s, t.columnQuantity},
        {u"producttype"_s, t.columnGoodsType},
        {u"auktiontype"_s, t.columnAuctionType},
        {u"productupsetprice"_s, t.columnStartPrice},
        {u"productminprice"_s, t.columnMinimumPrice},
        {u"productfixprice"_s, t.columnFixPrice},
        {u"productbidinc"_s, t.columnBidIncrement},
        {u"productrebidtime"_s, t.columnRelistCount},
        {u"productdesc"_s, t.columnDescription},
        {u"productbidstartdate"_s, t.columnStartTime},
        {u"duration"_s, t.columnDuration},
        {u"shippingcost"_s, t.columnDeliveryCost},
        {u"region"_s, t.columnRegion},
        {u"comment"_s, t.columnComment},
        {u"prodatfin"_s, t.columnAuctionEnd},
        {u"country"_s, t.columnCountry},
        {u"mistake"_s, t.columnMistake},
        {u"subtitle"_s, t.columnSubtitle},
        {u"bestofferpercent"_s, t.columnBestOfferPercent},
        {u"payment"_s, t.columnPayment},
        {u"adultflag"_s, t.columnAdultFlag},
        {u"features"_s, t.columnFeatures},
        {u"procod"_s, t.columnSoldCode},
        {u"custusername"_s, t.columnBuyerUserName},
        {u"custrealname"_s, t.columnBuyerName},
        {u"climail"_s, t.columnBuyerEmail},
        {u"cliaddress"_s, t.columnBuyerAddress},
        {u"clitel"_s, t.columnBuyerPhone},
        {u"actionmod"_s, t.columnDealingMode},
        {u"status"_s, t.columnStatus},
        {u"productprice"_s, t.columnSalePrice},
    };
}

} // namespace

QString ColumnCaption(const QString& field)
{
    // Only the exact spelling "ID" takes this path; "id" goes to the table, is not found, and
    // comes back as "id".
    if (field == u"ID"_s)
        return field;
    // Built on each call: the message table is filled after static initialisation.
    const QHash<QString, QString> table = captionTable();
    // For example, "ProductName" finds `columnProductName`, while "Foo" is returned as "Foo".
    return table.value(field.toLower(), field);
}

bool IsHiddenColumn(const QString& field)
{
    const QString name = field.toLower();
    // "MainPic", "MinPriceFlag" and "Finished" match in any case.
    if (name == u"mainpic"_s || name == u"minpriceflag"_s || name == u"finished"_s)
        return true;
    // "SmallPic3" lowercases to a nine-character name ending in 3 and is hidden; "smallpic8" and
    // "smallpic10" are not.
    return name.size() == 9 && name.startsWith(u"smallpic"_s) && name.at(8) >= u'1' && name.at(8) <= u'7';
}

} // namespace bq
