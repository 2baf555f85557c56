/*
 * Defines, for each record and array type of the service, the WireTypeOf function that returns its
 * single WireType description. Each description is built on the first call into a function-local
 * static. Each BQ_RECORD row lists the fields in the order the codec walks them, and each BQ_ARRAY
 * row pairs a QList alias with its element type. Field and ArrayType resolve nested types lazily
 * through WireTypeOf, and every WireTypeOf is declared in the header, so the order of the rows
 * here does not matter. A std::optional member, such as product_image of marlioproduct, becomes an
 * optional field through Field's type deduction alone.
 */
#include "service/WireTypes.h"

using namespace Qt::StringLiterals;

// The table of wire types: for every type its wire name, its namespace and its fields in wire
// order. The encoder and the decoder are driven by this table alone.
//
// Six types are registered in the service's namespace (marlioimage, item, itemlist,
// productresult, Array_Of_marlioimage, marlioproduct); every other type is named in "urn:index".

// A field whose element is named like the member.
#define BQ_FIELD(Type, member) Field<&Type::member>(QStringLiteral(#member))

// A record type: `Type` and its wire name are the same.
#define BQ_RECORD(Type, ns, ...)                                                                                       \
    const WireType& WireTypeOf(std::type_identity<Type>)                                                               \
    {                                                                                                                  \
        static const WireType type = RecordType<Type>(QStringLiteral(#Type), ns, {__VA_ARGS__});                       \
        return type;                                                                                                   \
    }

// An array type's wire name is the alias `List`, and its elements are described by the WireTypeOf
// of `Element`, which must be one of the declared record types. As with records, the static is
// built once, on the first call; C++ makes the initialization of a function-local static
// thread-safe.
#define BQ_ARRAY(List, Element, ns)                                                                                    \
    const WireType& WireTypeOf(std::type_identity<List>)                                                               \
    {                                                                                                                  \
        static const WireType type = ArrayType<Element>(QStringLiteral(#List), ns);                                    \
        return type;                                                                                                   \
    }

namespace bq {

// These are shorthands, so that the table rows below can name a namespace with one word.
constexpr WireNamespace Service = WireNamespace::Service;
// Index is the namespace of product_set_csp, soldproduct and the category, property, version and
// delivery types below, together with their arrays.
constexpr WireNamespace Index = WireNamespace::Index;

// The argument order of each row is the field order on the wire, so reordering a row changes the
// messages. Here picid, pic and picurl are a qint32, a QByteArray and a QString, so Field gives
// them the kinds Int, Bytes and String without any further annotation.
BQ_RECORD(marlioimage, Service, BQ_FIELD(marlioimage, picid), BQ_FIELD(marlioimage, pic), BQ_FIELD(marlioimage, picurl))
BQ_ARRAY(Array_Of_marlioimage, marlioimage, Service)

// The program's field `name_` travels as the element "name".
BQ_RECORD(item, Service, BQ_FIELD(item, id), Field<&item::name_>(u"name"_s))
BQ_ARRAY(itemlist, item, Service)

BQ_RECORD(productresult, Service, BQ_FIELD(productresult, product_id), BQ_FIELD(productresult, tmpid),
          BQ_FIELD(productresult, returncode), BQ_FIELD(productresult, returntext))

BQ_RECORD(product_set_csp, Index, BQ_FIELD(product_set_csp, csp_id), BQ_FIELD(product_set_csp, csp_value))
BQ_ARRAY(Array_Of_product_set_scp, product_set_csp, Index)

BQ_RECORD(marlioproduct, Service, BQ_FIELD(marlioproduct, product_id), BQ_FIELD(marlioproduct, product_title),
          BQ_FIELD(marlioproduct, product_subtitle), BQ_FIELD(marlioproduct, product_description),
          BQ_FIELD(marlioproduct, product_quantity), BQ_FIELD(marlioproduct, product_start_price),
          BQ_FIELD(marlioproduct, product_min_price), BQ_FIELD(marlioproduct, product_fix_price),
          BQ_FIELD(marlioproduct, product_bid_increment), BQ_FIELD(marlioproduct, product_start_date),
          BQ_FIELD(marlioproduct, duration), BQ_FIELD(marlioproduct, product_category_id),
          BQ_FIELD(marlioproduct, product_region_id), BQ_FIELD(marlioproduct, product_country_id),
          BQ_FIELD(marlioproduct, product_place), BQ_FIELD(marlioproduct, product_delivery_template_id),
          BQ_FIELD(marlioproduct, product_remaining_relist), BQ_FIELD(marlioproduct, product_feature),
          BQ_FIELD(marlioproduct, product_bestofferminpercent), BQ_FIELD(marlioproduct, product_flag),
          BQ_FIELD(marlioproduct, product_warranty), BQ_FIELD(marlioproduct, product_image),
          BQ_FIELD(marlioproduct, product_csp), BQ_FIELD(marlioproduct, product_item_template_id))

BQ_RECORD(soldproduct, Index, BQ_FIELD(soldproduct, product_id), BQ_FIELD(soldproduct, product_title),
          BQ_FIELD(soldproduct, product_quantity), BQ_FIELD(soldproduct, product_current_price),
          BQ_FIELD(soldproduct, product_delivery_flag), BQ_FIELD(soldproduct, product_end_date),
          BQ_FIELD(soldproduct, userbase_login), BQ_FIELD(soldproduct, userbase_name),
          BQ_FIELD(soldproduct, userbase_email), BQ_FIELD(soldproduct, userbase_phone1))

BQ_RECORD(val_desc, Index, BQ_FIELD(val_desc, option_id), BQ_FIELD(val_desc, option_name))
BQ_ARRAY(Array_Of_val_desc, val_desc, Index)

BQ_RECORD(csp_ids, Index, BQ_FIELD(csp_ids, csp_id))
BQ_ARRAY(Array_of_csp_ids, csp_ids, Index)

BQ_RECORD(categoryresult, Index, BQ_FIELD(categoryresult, category_id), BQ_FIELD(categoryresult, category_parent_id),
          BQ_FIELD(categoryresult, category_description), BQ_FIELD(categoryresult, csp_ids))
BQ_ARRAY(categoryresultlist, categoryresult, Index)

BQ_RECORD(catspecpropresult, Index, BQ_FIELD(catspecpropresult, csp_id), BQ_FIELD(catspecpropresult, cspd_desc),
          BQ_FIELD(catspecpropresult, csp_type), BQ_FIELD(catspecpropresult, csp_feature),
          BQ_FIELD(catspecpropresult, val_desc))
BQ_ARRAY(catspecpropresultlist, catspecpropresult, Index)

BQ_RECORD(versions, Index, BQ_FIELD(versions, categories), BQ_FIELD(versions, regions), BQ_FIELD(versions, countries),
          BQ_FIELD(versions, qor_version), BQ_FIELD(versions, qor_pageurl), BQ_FIELD(versions, qor_downloadurl))

BQ_RECORD(delivery, Index, BQ_FIELD(delivery, id), BQ_FIELD(delivery, delivery_type), BQ_FIELD(delivery, type_name),
          BQ_FIELD(delivery, default_price), BQ_FIELD(delivery, quantityreduced_rate),
          BQ_FIELD(delivery, quantityreduced_limit), BQ_FIELD(delivery, quantityreduced_price),
          BQ_FIELD(delivery, pricereduced_rate), BQ_FIELD(delivery, pricereduced_limit),
          BQ_FIELD(delivery, pricereduced_price))
BQ_ARRAY(deliverylist, delivery, Index)

BQ_RECORD(deliverytemplate, Index, BQ_FIELD(deliverytemplate, delivery_template_id),
          BQ_FIELD(deliverytemplate, delivery_template_description), BQ_FIELD(deliverytemplate, list),
          BQ_FIELD(deliverytemplate, delivery_template_name))
BQ_ARRAY(deliverytemplatelist, deliverytemplate, Index)

} // namespace bq
