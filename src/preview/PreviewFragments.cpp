/*
 * Builds the fixed HTML pieces that the preview filling puts in for some placeholders. Several
 * pieces carry placeholders of their own, such as closedauktion, minbid, product_fix_price or
 * product_quantity, which the filling steps replace after the piece is in the document, so each
 * piece must keep the placeholder names those steps look for. Every marketplace image address is
 * the stored base followed by a fixed path.
 */
#include "preview/PreviewFragments.h"

using namespace Qt::StringLiterals;

namespace bq {

// The base is HTML-escaped once here, so every piece can put it straight into a src attribute.
PreviewFragments::PreviewFragments(const QString& imageBaseUrl) : m_base(imageBaseUrl.toHtmlEscaped()) { }

// Has no placeholders, so putting it ends the closedauktion chain.
QString PreviewFragments::closedAuctionTable() const
{
    return u"<table><tbody><tr><td>Zárt aukció</td><td><img src=\""_s + m_base
        + u"/v2/images/list/icon_closed.gif\" alt=\"Zárt aukció\"  /></td></tr></tbody></table>"_s;
}

// Carries its own <@closedauktion@> after its cells, which priceBoxes fills straight away with
// closedAuctionCells or nothing.
QString PreviewFragments::noMinimumTable() const
{
    return u"<table><tbody><tr><td>Nincs minimálár!</td><td><img src=\""_s + m_base
        + u"/v2/images/list/icon_nominimalprice.gif\" alt=\"Nincs minimálár!\"  /></td><@closedauktion@></tr></tbody></table>"_s;
}

// Two bare cells, made to sit in the row of noMinimumTable.
QString PreviewFragments::closedAuctionCells() const
{
    return u"<td>Zárt aukció</td><td><img src=\""_s + m_base
        + u"/v2/images/list/icon_closed.gif\" alt=\"Zárt aukció\"  /></td>"_s;
}

// Carries closedauktion and closedauktion2, filled by priceBoxes right after, and minbid twice, as
// text and as the input's value, which dates() fills with the starting price.
QString PreviewFragments::bidBox() const
{
    return u"<@closedauktion@><div class=\"pvp-leftcontent-row pvp-leftcontent-row-withbackground\"><div class=\"row-label color-light-gray\">Legkisebb ajánlható ár:</div><div class=\"row-content\"><@minbid@> Ft</div><div class=\"clear\"></div></div><@closedauktion2@><div class=\"pvp-leftcontent-bigrow-container-withbackground\"><table class=\"pvp-leftcontent-bigrow\"><tbody><tr><td class=\"bigrow-label\"><label for=\"txtlanceold\">Az Ön ajánlata:<br /><span class=\"bid-old-text\">(Automatikus licit max)</span></label></td><td class=\"bigrow-content1\"><input type=\"text\" name=\"txtlanceold\" id=\"txtlanceold\" size=\"15\" maxlength=\"13\" value=\"<@minbid@>\" /></td><td class=\"bigrow-content2\"><input type=\"image\" src=\""_s
        + m_base
        + u"/v2/images/item/view/button_bid.jpg\" alt=\"Licitáljon!\" class=\"no-border\" /></td><td><input type=\"button\" value=\"Aukciófigyelő\" /></td></tr></tbody></table><div id=\"pvp-bid-terms\">Amennyiben a termékre érvényes licitet tesz, akkor a Marlio szabályzata és a PTK 211. &sect;szerint is köteles az aukció tárgyát átvenni az eladótól!</div></div>"_s;
}

// Its product_min_price is filled by dates().
QString PreviewFragments::minimumPriceRow() const
{
    return u"<div class=\"pvp-leftcontent-row pvp-leftcontent-row-withbackground\"><div class=\"row-label color-light-gray\">Minimál ár:</div><div class=\"row-content\"><@product_min_price@> Ft</div><div class=\"clear\"></div></div>"_s;
}

QString PreviewFragments::closedAuctionRow() const
{
    return u"<div class=\"pvp-leftcontent-row pvp-leftcontent-row-with pvp-closedauction-row\"><div class=\"row-label strong\">Zárt aukció!</div><div class=\"row-content\">Részt szeretnék venni az Ön zárt aukcióin</div><div class=\"clear\"></div></div>"_s;
}

// Carries fixpriceauction, stylewidth, numitems, closedauktion and fixpriceauctiondowndiv, all
// filled by priceBoxes right after it, and product_fix_price, filled later by dates().
QString PreviewFragments::buyNowBox() const
{
    return u"<div class=\"pvp-leftcontent-bigrow-container-withbackground\"><table class=\"pvp-leftcontent-bigrow\" width=\"100%\" border=\"0\"><tbody><tr><td class=\"bigrow-label\"><@fixpriceauction@></td><td class=\"bigrow-content1 strong\" <@stylewidth@> ><table width=\"100%\" style=\"font-size:12px;\"><tr><td><strong><@product_fix_price@> Ft</strong><@numitems@></td></tr></table></td><td><div style=\"width:135px;\"><input type=\"image\" src=\""_s
        + m_base
        + u"/v2/images/item/view/button_buynow.jpg\" name=\"iwantit\" alt=\"Vegye meg!\" class=\"no-border\" title=\"Vegye meg most ezt az egy terméket!\"/><span id=\"item-view-page-fixbuy\"><img alt=\"\" src=\""_s
        + m_base
        + u"/v2/images/question_icon_mini.gif\"/></span></div><div><img alt=\"\" title=\"Gyűjtse kosarába a megvásárolni kívánt termékeket fix- vagy villámáron és rendelje meg őket egyszerre\" src=\""_s
        + m_base
        + u"/v2/images/item/view/button_cart_active.gif\" style=\"padding: 2px;\" border=\"0\"><span id=\"item-view-page-intocart\"><img alt=\"\" src=\""_s
        + m_base
        + u"/v2/images/question_icon_mini.gif\"/></span></div></td></tr><@closedauktion@></tbody></table><@fixpriceauctiondowndiv@></div>"_s;
}

// Carries <@manyitems@>, so it must go in before priceBoxes puts the several-pieces icon.
QString PreviewFragments::fixedPriceLabel() const
{
    return u"<img src=\""_s + m_base + u"/v2/images/list/icon_fix_price.gif\" alt=\"Villámár\" /><@manyitems@>Fix ár"_s;
}

QString PreviewFragments::watchAndTermsBlock() const
{
    return u"<div style=\"float:right; padding:6px 23px 0px 10px; height:35px;\"><input type=\"button\" value=\"Aukciófigyelő\" /></div><div id=\"pvp-bid-terms\">Amennyiben a termékre érvényes licitet tesz, akkor a Marlio szabályzata és a PTK 211. &sect;szerint is köteles az aukció tárgyát átvenni az eladótól!</div>"_s;
}

QString PreviewFragments::buyNowLabel() const
{
    return u"<div style=\"float: left; vertical-align:middle; padding-top:5px;\"><img src=\""_s + m_base
        + u"/v2/images/list/icon_buyitnow_price.gif\" alt=\"Villámár\" /></div><div style=\"float: left; padding-left:5px;\">Vegye meg<br />villámáron:</div>"_s;
}

// Put in only for two or more pieces.
QString PreviewFragments::severalPiecesIcon() const
{
    return u"<img src=\""_s + m_base + u"/v2/images/list/icon_dutch.gif\" alt=\"Több darabos\" />"_s;
}

// A bare attribute, placed inside the cell's tag where buyNowBox has <@stylewidth@>.
QString PreviewFragments::widthAttribute() const
{
    return u"style=\"width:230px;\""_s;
}

// Its id "numitems" is a plain attribute, not a placeholder; its product_fix_price is filled by
// dates().
QString PreviewFragments::pieceCounter() const
{
    return u"&times; <input id=\"numitems\" type=\"text\" name=\"numitens\" size=\"2\" maxlength=\"6\" value=\"1\" /> db <span id=\"pricesum\">= <strong><@product_fix_price@> Ft</strong></span>"_s;
}

// A full row spanning four columns, to fit the table of buyNowBox where its closedauktion sits.
QString PreviewFragments::closedAuctionTableRow() const
{
    return u"<tr><td colspan=\"4\" class=\"bigrow-label\"><div class=\"pvp-leftcontent-row pvp-leftcontent-row-with pvp-closedauction-row\"><div class=\"row-label strong\">Zárt aukció!</div><div class=\"row-content\">Részt&nbsp;szeretnék&nbsp;venni&nbsp;az&nbsp;Ön&nbsp;zárt&nbsp;aukcióin</div><div class=\"clear\"></div></div></td></tr>"_s;
}

// Its product_quantity is filled by listingFacts().
QString PreviewFragments::quantityText() const
{
    return u"<@product_quantity@> db"_s;
}

QString PreviewFragments::singlePieceField() const
{
    return u"<input type=\"hidden\" name=\"numitens\" value=\"1\" /> 1 db"_s;
}

// Its bestofferstuff is filled by priceBoxes at once, with the table or nothing.
QString PreviewFragments::bestOfferContainer() const
{
    return u"<div class=\"pvp-leftcontent-bigrow-container-withbackground\"><@bestofferstuff@></div>"_s;
}

QString PreviewFragments::bestOfferTable() const
{
    return u"<table class=\"pvp-leftcontent-bigrow\" width=\"100%\"><tbody><tr><td class=\"bigrow-label\" style=\"width:144px;\"><img src=\""_s
        + m_base
        + u"/v2/images/list/icon_bestoffer.gif\" alt=\"Az én ajánlatom\" /><label for=\"bestoffer_value\"><strong>Az én ajánlatom:</strong></label></td><td class=\"bigrow-content1 strong\" style=\"width: 200px;\"><input type=\"text\" name=\"bestoffer_value\" id=\"bestoffer_value\" /> Ft</td><td><input type=\"button\" value=\"Mehet\"></td></tr><tr><td colspan=\"3\" class=\"strong\"></td></tr><tr><td class=\"bigrow-label\"><label for=\"bestoffer_count\"><strong>Darabszám:</strong></label></td><td class=\"bigrow-content1\"><input type=\"text\" name=\"bestoffer_count\" id=\"bestoffer_count\" maxlength=\"3\" size=\"3\" value=\"1\" /> db</td></tr><tr><td colspan=\"3\" class=\"strong\"></td></tr></tbody></table>"_s;
}

// Its product_start_price is filled by dates().
QString PreviewFragments::startingPriceRow() const
{
    return u"<div class=\"pvp-leftcontent-row pvp-leftcontent-row-withseparator\"><div class=\"row-label color-light-gray strong\">Kikiáltási ár:</div><div class=\"row-content\"><@product_start_price@> Ft</div><div class=\"clear\"></div></div>"_s;
}

QString PreviewFragments::fiveMinuteRow() const
{
    return u"<div class=\"pvp-leftcontent-row pvp-leftcontent-row-withbackground pvp-simple-row\">Ha az utolsó 5 percben licit érkezik, az aukció újabb 5 percig folytatódik.</div>"_s;
}

// Goes before each non-empty delivery template description.
QString PreviewFragments::deliveryInformationHeading() const
{
    return u"<strong class=\"white\">További információk a termék szállításával kapcsolatban:</strong><br />"_s;
}

// Goes inside every small picture's container.
QString PreviewFragments::loupeImage() const
{
    return u"<img src=\""_s + m_base
        + u"/v2/images/item/view/loupe.gif\" alt=\"Nagyítás\" class=\"preview-loupe\" />"_s;
}

} // namespace bq
