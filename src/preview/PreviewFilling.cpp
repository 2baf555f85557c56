/*
 * Turns a preview template into a page by replacing "<@name@>" placeholders. FillPreview runs the
 * Filling steps in a fixed order over one document string; early steps put in PreviewFragments
 * pieces that carry further placeholders (minbid, product_fix_price, product_quantity,
 * closedauktion), and later steps fill those, so reordering steps leaves placeholders unfilled or
 * filled with the wrong piece. Only the picture step can fail, and the description goes in last,
 * unescaped.
 */
#include "preview/PreviewFilling.h"

#include "core/DateTimeText.h"
#include "core/ListingCodes.h"
#include "core/WarrantyList.h"
#include "editor/pictures/ReadJpegSize.h"
#include "editor/pictures/resizedfile1.h"
#include "preview/PreviewFragments.h"
#include "refdata/ReferenceLists.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Shown when the listing's region id matches no entry of the region list.
const auto kRegionNotGiven = u"Nincs megadva"_s;

// Every placeholder has the form "<@name@>", e.g. "title" gives "<@title@>"; pictures() also uses
// it to test whether the template has picture slots.
QString placeholder(QStringView name)
{
    return u"<@"_s + name.toString() + u"@>"_s;
}

// Replaces every occurrence of the placeholder `name` in one pass: what is put in is not looked
// at again by this step.
void put(QString& document, QStringView name, const QString& text)
{
    document.replace(placeholder(name), text);
}

QString number(qint64 value)
{
    return QString::number(value);
}

// True only when all bits of `bit` are set in `bits`: bits 0b0110 with bit 0b0010 gives true, with
// bit 0b0011 false. A zero `bit` always gives true.
bool has(qint32 bits, qint32 bit)
{
    return (bits & bit) == bit;
}

// Holds references to the caller's document and inputs, so it must not outlive FillPreview; each
// step edits the document in place.
class Filling {
public:
    Filling(QString& document, const PreviewListing& listing, const PreviewLists& lists, const PreviewContext& context)
        : m_document(document)
        , m_values(listing.values)
        , m_listing(listing)
        , m_lists(lists)
        , m_context(context)
        , m_fragments(context.imageBaseUrl)
    {
    }

    void priceBoxes();
    void listingFacts();
    void dates();
    void delivery();
    void warranty();
    void properties();
    Status pictures();
    void description();

private:
    bool closed() const { return has(m_values.features, FeatClosedAuction); }

    QString& m_document;
    const EditorValues& m_values;
    const PreviewListing& m_listing;
    const PreviewLists& m_lists;
    const PreviewContext& m_context;
    PreviewFragments m_fragments;
};

void Filling::priceBoxes()
{
    put(m_document, u"title", m_values.name.toHtmlEscaped());
    put(m_document, u"subtitle",
        has(m_values.features, FeatSubtitle) ? QString(u"<h2>"_s + m_values.subtitle.toHtmlEscaped() + u"</h2>"_s)
                                             : QString());

    // Single-piece listing whose minimum price differs from the starting price: every template
    // "closedauktion" becomes the no-minimum table, whose own inner "closedauktion" the next put
    // fills with cells or nothing. Either branch leaves no template occurrence, so later puts of
    // that name reach only those inside bidBox or buyNowBox.
    if (m_values.quantity <= 1 && m_values.minimumPrice != m_values.startingPrice) {
        put(m_document, u"closedauktion", m_fragments.noMinimumTable());
        put(m_document, u"closedauktion", closed() ? m_fragments.closedAuctionCells() : QString());
    } else {
        put(m_document, u"closedauktion", closed() ? m_fragments.closedAuctionTable() : QString());
    }

    // A fixed price set at or below the starting price hides the bid box: fixed 500 with start 800
    // hides it, fixed 0 shows it. bidBox's inner closedauktion and closedauktion2 are filled here;
    // its minbid waits for dates().
    if (m_values.fixedPrice != 0 && m_values.fixedPrice <= m_values.startingPrice) {
        put(m_document, u"bidboxpart1", QString());
    } else {
        put(m_document, u"bidboxpart1", m_fragments.bidBox());
        put(m_document, u"closedauktion", closed() ? m_fragments.minimumPriceRow() : QString());
        put(m_document, u"closedauktion2", closed() ? m_fragments.closedAuctionRow() : QString());
    }

    // The buy-now box needs a fixed price not below the starting price: fixed 0 with start 100
    // hides it, fixed 0 with start 0 shows it.
    if (m_values.fixedPrice < m_values.startingPrice) {
        put(m_document, u"bidboxpart2", QString());
    } else {
        put(m_document, u"bidboxpart2", m_fragments.buyNowBox());
        // Equal prices mean a fixed-price listing; its label carries <@manyitems@>, which the puts
        // just below fill.
        if (m_values.fixedPrice == m_values.startingPrice) {
            put(m_document, u"fixpriceauction", m_fragments.fixedPriceLabel());
            put(m_document, u"fixpriceauctiondowndiv", m_fragments.watchAndTermsBlock());
        } else {
            put(m_document, u"fixpriceauction", m_fragments.buyNowLabel());
            put(m_document, u"fixpriceauctiondowndiv", QString());
        }
        // From two pieces on, the box gets the several-pieces icon, a width and a piece counter
        // whose fixed-price placeholder dates() fills.
        const bool severalPieces = m_values.quantity >= 2;
        put(m_document, u"manyitems", severalPieces ? m_fragments.severalPiecesIcon() : QString());
        put(m_document, u"stylewidth", severalPieces ? m_fragments.widthAttribute() : QString());
        put(m_document, u"numitems", severalPieces ? m_fragments.pieceCounter() : QString());
        put(m_document, u"closedauktion", closed() ? m_fragments.closedAuctionTableRow() : QString());
    }

    put(m_document, u"bidquantity",
        m_values.quantity < 2 ? m_fragments.singlePieceField() : m_fragments.quantityText());

    if (m_values.fixedPrice < m_values.startingPrice) {
        put(m_document, u"bidboxpart3", QString());
    } else {
        put(m_document, u"bidboxpart3", m_fragments.bestOfferContainer());
        // Best offer shows only with its feature bit on a fixed-price listing; the container's
        // placeholder is filled here either way.
        const bool bestOffer = has(m_values.features, FeatBestOffer) && m_values.fixedPrice == m_values.startingPrice;
        put(m_document, u"bestofferstuff", bestOffer ? m_fragments.bestOfferTable() : QString());
    }

    // The starting-price row is left out only when the fixed price is positive and equals the
    // starting price.
    put(m_document, u"showstartprice",
        m_values.fixedPrice > 0 && m_values.fixedPrice == m_values.startingPrice ? QString()
                                                                                 : m_fragments.startingPriceRow());
    put(m_document, u"fivemin", has(m_values.features, FeatFiveMinutes) ? m_fragments.fiveMinuteRow() : QString());
}

void Filling::listingFacts()
{
    put(m_document, u"user", m_context.userName.toHtmlEscaped());
    QString region = kRegionNotGiven;
    // The first entry with the listing's region id wins.
    for (const PlaceEntry& entry : m_lists.refdata.RegionList) {
        if (entry.id == m_values.regionId) {
            region = entry.name.toHtmlEscaped();
            break;
        }
    }
    put(m_document, u"region", region);
    put(m_document, u"category", m_lists.refdata.CategoryName(m_values.categoryId).toHtmlEscaped());
    put(m_document, u"product_quantity", number(m_values.quantity));
    // Reaches only numitems still in the template, i.e. when priceBoxes skipped the buy-now box.
    put(m_document, u"numitems", number(m_values.quantity));
    put(m_document, u"product_state_desc", has(m_values.flags, FlagNew) ? u"Új"_s : u"Használt"_s);
}

void Filling::dates()
{
    // An empty start or the upload marker means the listing starts at upload, so the preview time
    // is shown as the start.
    const bool startGiven = !m_values.start.isEmpty() && m_values.start != StartAtUpload;
    const QDateTime now = m_context.now;
    put(m_document, u"product_start_date",
        startGiven ? m_values.start.toHtmlEscaped() : FormatDateTimeTextDropMidnight(now));
    // A start time that cannot be read gives no end time rather than a wrong one.
    QString end;
    // The end is the start plus `duration` days, e.g. a duration of 10 puts it ten days after the
    // start.
    if (!startGiven)
        end = FormatDateTimeTextDropMidnight(now.addDays(m_values.duration));
    else if (const std::optional<QDateTime> start = ParseDateTimeText(m_values.start))
        end = FormatDateTimeTextDropMidnight(start->addDays(m_values.duration));
    put(m_document, u"product_end_date", end);
    put(m_document, u"product_delivery_cost_desc",
        has(m_values.flags, FlagSellerPaysDelivery) ? u"Eladó"_s : u"Vevő"_s);
    put(m_document, u"minbid", number(m_values.startingPrice));
    put(m_document, u"product_start_price", number(m_values.startingPrice));
    put(m_document, u"product_min_price", number(m_values.minimumPrice));
    put(m_document, u"product_fix_price", number(m_values.fixedPrice));
}

void Filling::delivery()
{
    QString types;
    QString table;
    QString descriptions;
    // Every template whose id matches adds its ways; each name is followed by ", ", so two ways
    // give "A, B, ".
    for (const DeliveryTemplate& deliveryTemplate : m_lists.deliveryTemplates) {
        if (deliveryTemplate.id != m_values.deliveryTemplateId)
            continue;
        for (const DtemplateItems& way : deliveryTemplate.items) {
            const QString name = way.type_name.toHtmlEscaped();
            types += name + u", "_s;
            table += u"<tr><td>"_s + name + u"</td><td>"_s + number(way.default_price) + u" Ft/db </td><td>"_s
                + number(way.quantityreduced_limit) + u". db-tól "_s + number(way.quantityreduced_price)
                + u" Ft/db</td><td>"_s + number(way.pricereduced_limit) + u" Ft-tól "_s + number(way.pricereduced_price)
                + u" Ft</td></tr>"_s;
        }
        if (!deliveryTemplate.description.isEmpty())
            descriptions += m_fragments.deliveryInformationHeading() + deliveryTemplate.description.toHtmlEscaped();
    }
    put(m_document, u"product_delivery_types_desc", types);
    put(m_document, u"delivery_template_description", descriptions);
    put(m_document, u"delivery_template", table);
}

void Filling::warranty()
{
    QString caption;
    // No break, so with duplicate codes the last matching caption wins; no match leaves it empty.
    for (const WarrantyEntry& entry : m_lists.warranty.entries()) {
        if (entry.code == m_values.warrantyCode)
            caption = entry.caption;
    }
    put(m_document, u"product_warranty_text", caption.toHtmlEscaped());
}

// The listing's category-specific values as a table of property names and values; list-type
// values by their option text. Values of properties the lists do not know are left out.
void Filling::properties()
{
    QString rows;
    for (const SelectedProperty& pair : m_listing.properties) {
        const CategoryPropertyDefinition* definition = m_lists.refdata.PropertyDefinition(pair.propertyId);
        if (!definition)
            continue;
        QString value = pair.value;
        // For type 1 the stored value is an option id compared as text: "3" shows the text of the
        // option with id 3, and an id with no option keeps the raw value.
        if (definition->propertyType == 1) {
            for (const PropertyOption& option : definition->options) {
                if (QString::number(option.optionId) == pair.value)
                    value = option.optionText;
            }
        }
        rows += u"<tr><th>"_s + definition->description.toHtmlEscaped() + u"</th><td>"_s + value.toHtmlEscaped()
            + u"</td></tr>"_s;
    }
    // With no known values the placeholder is emptied instead of getting an empty table.
    put(m_document, u"product_csp",
        rows.isEmpty() ? QString() : QString(u"<table class=\"csp\"><tbody>"_s + rows + u"</tbody></table>"_s));
    put(m_document, u"product_place", m_values.place.toHtmlEscaped());
}

Status Filling::pictures()
{
    // A template with neither main-picture placeholder gets no thumbnails, and its picture
    // placeholders are left as they are.
    if (!m_document.contains(placeholder(u"MainPic")) && !m_document.contains(placeholder(u"smallMainPic")))
        return {};
    for (int slot = 0; slot < PictureSlots; ++slot) {
        // Slot 0 is "MainPic", slot n is "smallpic" plus n; each also has a "small" variant, so
        // slot 2 fills "smallpic2" and "smallsmallpic2" from the file "segedsmallpic2.jpg".
        const QString name = slot == 0 ? u"MainPic"_s : u"smallpic"_s + number(slot);
        // Slots past the end of the picture list count as empty and have both placeholders
        // cleared.
        const QByteArray jpeg = slot < m_listing.pictures.size() ? m_listing.pictures.at(slot) : QByteArray();
        if (jpeg.isEmpty()) {
            put(m_document, name, QString());
            put(m_document, QString(u"small"_s + name), QString());
            continue;
        }
        const QString fileName = u"seged"_s + name + u".jpg"_s;
        const QString file = QDir(m_context.pageFolder).filePath(fileName);
        // The thumbnail is made at `file` with width PreviewThumbnailWidth, then read as a JPEG;
        // either error ends FillPreview with that error.
        if (Result<QByteArray> made = resizedfile(file, PreviewThumbnailWidth, jpeg); !made)
            return made.error();
        if (Result<QSize> loaded = ReadJpegSize(file); !loaded)
            return loaded.error();
        // The src is the bare file name, so the page finds the thumbnail only beside it in the
        // page folder.
        put(m_document, name, u"<img src=\""_s + fileName + u"\" style=\"border: none;\" />"_s);
        put(m_document, QString(u"small"_s + name),
            u"<div class=\"pvp-more-imagepreview-item-container\"><div class=\"pvp-more-imagepreview-item-inner\">"
            "<img src=\""_s
                + fileName + u"\" style=\"border: none; width:40px; height:40px;\" />"_s
                + u"<div class=\"pvp-more-imagepreview-item-loupe\">"_s + m_fragments.loupeImage()
                + u"</div></div></div>"_s);
    }
    return {};
}

void Filling::description()
{
    // Clears a bestofferstuff left in the template when the buy-now box was hidden. The
    // description goes in last so no later put rewrites placeholder-like text in it.
    put(m_document, u"bestofferstuff", QString());
    put(m_document, u"product_description", m_values.description);
}

} // namespace

// The document is a by-value copy; Filling edits it and it is returned whole on success.
Result<QString> FillPreview(QString document, const PreviewListing& listing, const PreviewLists& lists,
                            const PreviewContext& context)
{
    Filling filling(document, listing, lists, context);
    filling.priceBoxes();
    filling.listingFacts();
    filling.dates();
    filling.delivery();
    filling.warranty();
    filling.properties();
    if (Status made = filling.pictures(); !made)
        return made.error();
    filling.description();
    return document;
}

} // namespace bq
