/*
 * Builds the editor's delivery memo from a template. It starts with a heading and the id, then
 * gives one CRLF-ended line per delivery way with its base fee and any quantity or price
 * reduction. A blank line and the template's description under its own heading close the text.
 */
#include "editor/DeliveryMemoText.h"

#include "core/MessageTable.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString baseFee(const DeliveryTemplate& deliveryTemplate, const DtemplateItems& item)
{
    const MessageTable& texts = Messages();
    // A positive default price is shown as the fee. Otherwise, templates with id 100 or above read
    // as free and lower ids as not given: price 0 with id 120 gives the free text, and with id 50
    // the not-given text.
    if (item.default_price > 0)
        return QString::number(item.default_price) + texts.deliveryForint;
    return deliveryTemplate.id >= 100 ? texts.deliveryFree : texts.deliveryNotGiven;
}

} // namespace

QString DeliveryMemoText(const DeliveryTemplate& deliveryTemplate)
{
    const MessageTable& texts = Messages();
    const QString lineEnd = u"\r\n"_s;
    QString text = texts.deliveryTemplatePropertiesHeading + texts.deliveryTemplateIdLabel
        + QString::number(deliveryTemplate.id) + lineEnd + texts.deliveryMethodsHeading;
    for (const DtemplateItems& item : deliveryTemplate.items) {
        text += u"  "_s + item.type_name + u": "_s + texts.deliveryBaseFeeLabel + baseFee(deliveryTemplate, item);
        // A reduction is printed only when its rate is positive, but the text shows its limit and
        // price, not the rate. Limit 3 and price 200 give "3", the pieces suffix, "200" and the
        // per-piece text.
        if (item.quantityreduced_rate > 0)
            text += QString::number(item.quantityreduced_limit) + texts.deliveryFromPiecesSuffix
                + QString::number(item.quantityreduced_price) + texts.deliveryForintPerPiece;
        if (item.pricereduced_rate > 0)
            text += QString::number(item.pricereduced_limit) + texts.deliveryFromForint
                + QString::number(item.pricereduced_price) + texts.deliveryForint;
        text += lineEnd;
    }
    // With no items, the text is the headings, a blank line and the description.
    return text + lineEnd + texts.deliveryCommentHeading + deliveryTemplate.description;
}

} // namespace bq
