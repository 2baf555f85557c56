#pragma once

#include "service/WireSchema.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace bq {

// The structured wire types of the marketplace service, named as on the wire. Their fields,
// order and namespaces are declared once, in WireTypes.cpp.

// One picture of a listing: slot 1 is the main picture, 2 to 8 the extra pictures.
struct marlioimage {
    qint32 picid = 0;
    QByteArray pic;
    QString picurl;
};
using Array_Of_marlioimage = QList<marlioimage>;

// A numbered name (a country or a region). The field `name_` travels as the element "name".
struct item {
    qint32 id = 0;
    QString name_;
};
using itemlist = QList<item>;

// Result of one upload or one download step.
struct productresult {
    qint32 product_id = 0;
    qint32 tmpid = 0;
    qint32 returncode = 0;
    QString returntext;
};

// One category-specific property value of a listing.
struct product_set_csp {
    qint32 csp_id = 0;
    QString csp_value;
};
using Array_Of_product_set_scp = QList<product_set_csp>;

// One listing, sent on upload and received on download.
struct marlioproduct {
    qint32 product_id = 0;
    QString product_title;
    QString product_subtitle;
    QString product_description;
    qint32 product_quantity = 0;
    qint32 product_start_price = 0;
    qint32 product_min_price = 0;
    qint32 product_fix_price = 0;
    qint32 product_bid_increment = 0;
    QString product_start_date;
    qint32 duration = 0;
    qint32 product_category_id = 0;
    qint32 product_region_id = 0;
    qint32 product_country_id = 0;
    QString product_place;
    qint32 product_delivery_template_id = 0;
    qint32 product_remaining_relist = 0;
    qint32 product_feature = 0;
    qint32 product_bestofferminpercent = 0;
    qint32 product_flag = 0;
    qint32 product_warranty = 0;
    // Written only once assigned (its "specified" flag); the upload always assigns it.
    std::optional<Array_Of_marlioimage> product_image;
    Array_Of_product_set_scp product_csp;
    qint32 product_item_template_id = 0;
};

// One sold item. Title, end date, buyer's name, e-mail and phone arrive as Base64 text.
struct soldproduct {
    qint32 product_id = 0;
    QString product_title;
    qint32 product_quantity = 0;
    qint32 product_current_price = 0;
    qint32 product_delivery_flag = 0;
    QString product_end_date;
    QString userbase_login;
    QString userbase_name;
    QString userbase_email;
    QString userbase_phone1;
};

// One allowed value of a list-type category-specific property.
struct val_desc {
    qint32 option_id = 0;
    QString option_name;
};
using Array_Of_val_desc = QList<val_desc>;

// Reference from a category to a property.
struct csp_ids {
    qint32 csp_id = 0;
};
using Array_of_csp_ids = QList<csp_ids>;

struct categoryresult {
    qint32 category_id = 0;
    qint32 category_parent_id = 0;
    QString category_description;
    Array_of_csp_ids csp_ids;
};
using categoryresultlist = QList<categoryresult>;

struct catspecpropresult {
    qint32 csp_id = 0;
    QString cspd_desc;
    qint32 csp_type = 0;
    qint32 csp_feature = 0;
    Array_Of_val_desc val_desc;
};
using catspecpropresultlist = QList<catspecpropresult>;

// Data versions and the newest program version on the service side.
struct versions {
    QString categories;
    QString regions;
    QString countries;
    qint32 qor_version = 0;
    QString qor_pageurl;
    QString qor_downloadurl;
};

// One delivery way of a delivery template; `type_name` arrives as Base64 text.
struct delivery {
    qint32 id = 0;
    qint32 delivery_type = 0;
    QString type_name;
    qint32 default_price = 0;
    qint32 quantityreduced_rate = 0;
    qint32 quantityreduced_limit = 0;
    qint32 quantityreduced_price = 0;
    qint32 pricereduced_rate = 0;
    qint32 pricereduced_limit = 0;
    qint32 pricereduced_price = 0;
};
using deliverylist = QList<delivery>;

// Description and name arrive as Base64 text.
struct deliverytemplate {
    qint32 delivery_template_id = 0;
    QString delivery_template_description;
    deliverylist list;
    QString delivery_template_name;
};
using deliverytemplatelist = QList<deliverytemplate>;

const WireType& WireTypeOf(std::type_identity<marlioimage>);
const WireType& WireTypeOf(std::type_identity<Array_Of_marlioimage>);
const WireType& WireTypeOf(std::type_identity<item>);
const WireType& WireTypeOf(std::type_identity<itemlist>);
const WireType& WireTypeOf(std::type_identity<productresult>);
const WireType& WireTypeOf(std::type_identity<product_set_csp>);
const WireType& WireTypeOf(std::type_identity<Array_Of_product_set_scp>);
const WireType& WireTypeOf(std::type_identity<marlioproduct>);
const WireType& WireTypeOf(std::type_identity<soldproduct>);
const WireType& WireTypeOf(std::type_identity<val_desc>);
const WireType& WireTypeOf(std::type_identity<Array_Of_val_desc>);
const WireType& WireTypeOf(std::type_identity<csp_ids>);
const WireType& WireTypeOf(std::type_identity<Array_of_csp_ids>);
const WireType& WireTypeOf(std::type_identity<categoryresult>);
const WireType& WireTypeOf(std::type_identity<categoryresultlist>);
const WireType& WireTypeOf(std::type_identity<catspecpropresult>);
const WireType& WireTypeOf(std::type_identity<catspecpropresultlist>);
const WireType& WireTypeOf(std::type_identity<versions>);
const WireType& WireTypeOf(std::type_identity<delivery>);
const WireType& WireTypeOf(std::type_identity<deliverylist>);
const WireType& WireTypeOf(std::type_identity<deliverytemplate>);
const WireType& WireTypeOf(std::type_identity<deliverytemplatelist>);

template <typename T> const WireType& WireTypeFor()
{
    return WireTypeOf(std::type_identity<T>{});
}

} // namespace bq
