/*
 * Converts between a template's values and its field string of 34 fields separated by ";". Each
 * field number stands for one editor value, the property text or a picture path. Text fields go
 * through EscapeTemplateText when written and UnescapeTemplateText when read, so a ";" inside a
 * text cannot shift the fields after it. Reading goes in field order and also accepts the letter
 * flags of older strings, which writing never produces.
 */
#include "editor/templates/TemplateFieldString.h"

#include "core/TextHelpers.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The escape character: a control character that no edit field of earlier versions could put
// into a field string. It is followed by "s" for ";" and by "e" for itself.
constexpr QChar Escape(u'\x1f');

// The slot of each picture field, by field number.
constexpr std::array<std::pair<int, int>, PictureSlots> PictureFields
    = {{{23, 0}, {24, 1}, {25, 2}, {26, 3}, {30, 4}, {31, 5}, {32, 6}, {33, 7}}};

// The digits of a numeric field as a number; an empty field or one past 32 bits reads as 0.
qint32 number(const QString& field)
{
    // Only ASCII digits are kept, so signs and separators are dropped: "-1 200" reads as 1200.
    // "99999999999" fails toInt and reads as 0.
    QString digits;
    for (const QChar c : field) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    bool ok = false;
    const qint32 value = digits.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString EscapeTemplateText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // The escape character itself is escaped first, so a text that already holds the escape
        // followed by "s" comes back unchanged instead of turning into ";".
        if (c == Escape)
            escaped += Escape + u"e"_s;
        else if (c == u';')
            escaped += Escape + u"s"_s;
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeTemplateText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only the escape followed by "s" or "e" forms a pair; a lone escape at the end, or one
        // before any other character, is copied as it stands.
        if (c == Escape && i + 1 < text.size() && (text.at(i + 1) == u's' || text.at(i + 1) == u'e')) {
            plain += text.at(i + 1) == u's' ? QChar(u';') : Escape;
            ++i;
        } else {
            plain += c;
        }
    }
    return plain;
}

QString WriteTemplateFields(const TemplateFields& fields)
{
    const EditorValues& v = fields.values;
    // Starting from 34 empty strings leaves the legacy flag fields 7, 8, 11, 15 and 22 empty, so a
    // reader takes the flags from field 27.
    QStringList out(TemplateFieldCount);
    const auto put = [&out](int field, qint64 value) { out[field] = QString::number(value); };
    put(0, v.categoryId);
    put(1, v.fixedPrice);
    put(2, v.minimumPrice);
    put(3, v.startingPrice);
    put(4, v.quantity);
    put(5, v.bidIncrement);
    put(6, v.features);
    put(9, v.relists);
    put(10, v.deliveryTemplateId);
    out[12] = EscapeTemplateText(v.place);
    put(13, v.auctionType);
    put(14, v.duration);
    out[16] = EscapeTemplateText(v.start);
    put(17, v.countryId);
    put(18, v.regionId);
    out[19] = EscapeTemplateText(v.name);
    out[20] = EscapeTemplateText(v.subtitle);
    put(21, v.bestOffer);
    put(27, v.flags);
    put(28, v.warrantyCode);
    out[29] = EscapeTemplateText(fields.propertyText);
    // Picture fields are not contiguous: slots 0 to 3 go to fields 23 to 26, and slots 4 to 7 go
    // to fields 30 to 33.
    for (const auto& [field, slot] : PictureFields)
        out[field] = EscapeTemplateText(fields.pictureFiles.at(slot));
    return out.join(u';');
}

TemplateFieldReading ReadTemplateFields(const QString& fieldString, EditorValues& v)
{
    const QStringList fields = SplitFields(fieldString, u';');
    TemplateFieldReading reading;
    // Flags are cleared before the loop, so a string that has no letter flag and ends before field
    // 27 leaves them at 0, not at the listing's value.
    v.flags = 0;
    bool legacyFlags = false;
    const auto addFlag = [&v, &legacyFlags](bool set, qint32 flag) {
        if (set) {
            v.flags |= flag;
            legacyFlags = true;
        }
    };
    // Fields after the 34th are ignored.
    const qsizetype count = std::min<qsizetype>(fields.size(), TemplateFieldCount);
    for (int field = 0; field < count; ++field) {
        const QString& f = fields.at(field);
        switch (field) {
        case 0:
            v.categoryId = number(f);
            break;
        case 1:
            v.fixedPrice = number(f);
            break;
        case 2:
            v.minimumPrice = number(f);
            break;
        case 3:
            v.startingPrice = number(f);
            break;
        case 4:
            v.quantity = number(f);
            break;
        case 5:
            v.bidIncrement = number(f);
            break;
        case 6:
            v.features = number(f);
            break;
        case 7:
            addFlag(f == u"V"_s || f == u"v"_s || f == u"C"_s || f == u"c"_s, FlagBuyerPaysDelivery);
            break;
        case 8:
            addFlag(f == u"UJ"_s, FlagNew);
            break;
        case 9:
            v.relists = number(f);
            break;
        case 10:
            v.deliveryTemplateId = number(f);
            break;
        case 11:
            addFlag(f == u"y"_s || f == u"Y"_s, FlagAdult);
            break;
        case 12:
            v.place = UnescapeTemplateText(f);
            break;
        case 13:
            v.auctionType = number(f);
            break;
        case 14:
            v.duration = number(f);
            break;
        case 15:
            addFlag(f == u"y"_s || f == u"Y"_s, FlagMinPricePublic);
            break;
        case 16:
            v.start = UnescapeTemplateText(f);
            break;
        case 17:
            v.countryId = number(f);
            break;
        case 18:
            v.regionId = number(f);
            break;
        case 19:
            v.name = UnescapeTemplateText(f);
            break;
        case 20:
            v.subtitle = UnescapeTemplateText(f);
            break;
        case 21:
            v.bestOffer = number(f);
            break;
        case 22:
            addFlag(f == u"1"_s, FlagBestOfferAutoAccept);
            break;
        // Field 27 comes after every legacy flag field in the loop, so legacyFlags is final here.
        // For example, with "V" in field 7 and "12" in field 27, the flags are
        // FlagBuyerPaysDelivery alone.
        case 27:
            if (!legacyFlags)
                v.flags = number(f);
            break;
        case 28:
            v.warrantyCode = number(f);
            break;
        case 29:
            reading.propertyText = UnescapeTemplateText(f);
            break;
        // Only fields 23 to 26 and 30 to 33 reach this branch. Each of these fields that is
        // present, even when empty, sets its slot, which tells an empty picture field apart from a
        // missing one.
        default:
            for (const auto& [pictureField, slot] : PictureFields) {
                if (pictureField == field)
                    reading.pictureFiles[slot] = UnescapeTemplateText(f);
            }
            break;
        }
    }
    return reading;
}

} // namespace bq
