/*
 * Builds the item lists behind the bulk-modification row controls and maps chosen items back to
 * stored numbers. Number rows take their items from the editor's duration or relist choices,
 * chosen by the field's column, so both the caption list and the reverse lookup use one source.
 * Step rows map an option's position to minutes. The highlights page uses two fixed box tables,
 * whose bits are ORed into masks that BulkModification uses both to reject foreign bits and to
 * clear a page's bits before setting the chosen ones.
 */
#include "bulk/BulkChoices.h"

#include "bulk/BulkFieldTable.h"
#include "core/ListingCodes.h"
#include "editor/EditorChoices.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The column is compared without regard to case; any field other than the duration gets the relist
// choices starting from 0.
QList<EditorChoice> numberChoicesOf(const BulkField& field)
{
    const bool duration = field.columns.compare(u"Duration"_s, Qt::CaseInsensitive) == 0;
    return duration ? DurationChoices(DefaultDuration) : RelistChoices(0);
}

} // namespace

QStringList NumberChoices(const BulkField& field)
{
    QStringList items;
    for (const EditorChoice& choice : numberChoicesOf(field))
        items.append(choice.caption);
    return items;
}

// Captions must match exactly, case included, and the first matching choice wins.
std::optional<int> NumberOfChoice(const BulkField& field, const QString& item)
{
    for (const EditorChoice& choice : numberChoicesOf(field)) {
        if (choice.caption == item)
            return choice.value;
    }
    return std::nullopt;
}

QStringList BulkBestOfferChoices()
{
    // One "off" item followed by 75 through 100 inclusive gives 27 items in all.
    QStringList items{BestOfferOff.toString()};
    for (int percent = 75; percent <= 100; ++percent)
        items.append(QString::number(percent) + u'%');
    return items;
}

std::optional<int> StepMinutes(const BulkField& field, const QString& option)
{
    // The position of the option in the field's list selects the minutes. With the table's
    // options, "10 perces eltolással" sits at position 2 and yields 10. An option not in the list,
    // or past its fourth entry, yields nothing.
    static const int minutes[] = {1, 5, 10, 30};
    const qsizetype at = field.options.indexOf(option);
    if (at < 0 || at >= qsizetype(std::size(minutes)))
        return std::nullopt;
    return minutes[at];
}

const QList<BulkBox>& BulkFeatureBoxes()
{
    using G = BulkBoxGroup;
    // Built once on first use. The Marlio and Kufrix groups repeat the same captions with their
    // own bits, so object names, not captions, tell those boxes apart.
    static const QList<BulkBox> boxes = {
        {u"CheckClosed"_s, u"Zárt aukció"_s, FeatClosedAuction, G::Common},
        {u"CheckPendra"_s, u"Pendra fizetés elfogadott"_s, FeatPendraPayment, G::Common},
        {u"CheckBold"_s, u"Félkövér"_s, FeatBold, G::Marlio},
        {u"CheckColorBG"_s, u"Színes háttér"_s, FeatColourBackground, G::Marlio},
        {u"checkPrelist"_s, u"Indulási dátum előtti listázás"_s, FeatPreListing, G::Marlio},
        {u"CheckBorder"_s, u"Bekeretezés"_s, FeatFrame, G::Marlio},
        {u"CheckMainPage"_s, u"Kiemelés a főoldalra"_s, FeatMainPage, G::Marlio},
        {u"CheckFirst"_s, u"Listázások elejére"_s, FeatTopOfList, G::Marlio},
        {u"checkMainCat"_s, u"Kiemelés főkategória oldalra"_s, FeatMainCategoryPage, G::Marlio},
        {u"CheckIcon"_s, u"Ajándék ikon"_s, FeatGiftIcon, G::Marlio},
        {u"checkHideBidder"_s, u"Licitálók elrejtése"_s, FeatHideBidders, G::Marlio},
        {u"CheckFive"_s, u"5 perces termékhosszabbítás"_s, FeatFiveMinutes, G::Marlio},
        {u"CheckKufrixBold"_s, u"Félkövér"_s, FeatBoldKufrix, G::Kufrix},
        {u"CheckKufrixColorBG"_s, u"Színes háttér"_s, FeatColourBackgroundKufrix, G::Kufrix},
        {u"checkKufrixPrelist"_s, u"Indulási dátum előtti listázás"_s, FeatPreListingKufrix, G::Kufrix},
        {u"CheckKufrixBorder"_s, u"Bekeretezés"_s, FeatFrameKufrix, G::Kufrix},
        {u"CheckKufrixMainPage"_s, u"Kiemelés a főoldalra"_s, FeatMainPageKufrix, G::Kufrix},
        {u"CheckKufrixFirst"_s, u"Listázások elejére"_s, FeatTopOfListKufrix, G::Kufrix},
        {u"checkKufrixMainCat"_s, u"Kiemelés főkategória oldalra"_s, FeatMainCategoryPageKufrix, G::Kufrix},
        {u"checkKufrixHideBidder"_s, u"Licitálók elrejtése"_s, FeatHideBiddersKufrix, G::Kufrix},
        {u"CheckKufrixFive"_s, u"5 perces termékhosszabbítás"_s, FeatFiveMinutesKufrix, G::Kufrix},
    };
    return boxes;
}

const QList<BulkBox>& BulkFlagBoxes()
{
    using G = BulkBoxGroup;
    // Holds both delivery-payer flags; ApplyHighlights accepts a flag set only when exactly one of
    // the two is set.
    static const QList<BulkBox> boxes = {
        {u"CheckMinPrice"_s, u"Minimálár látható"_s, FlagMinPricePublic, G::Flags},
        {u"CheckSellerPay"_s, u"Eladó fizeti a szállítást"_s, FlagSellerPaysDelivery, G::Flags},
        {u"CheckBuyerPay"_s, u"Vevő fizeti a szállítást"_s, FlagBuyerPaysDelivery, G::Flags},
        {u"CheckNewProduct"_s, u"Új termék"_s, FlagNew, G::Flags},
        {u"CheckBillable"_s, u"Van számlázás"_s, FlagInvoice, G::Flags},
        {u"CheckBestofferAutoApp"_s, u"Bestoffer automatikus elfogadás"_s, FlagBestOfferAutoAccept, G::Flags},
        {u"checkMarlioProduct"_s, u"Marlio termék"_s, FlagSiteMarlio, G::Flags},
        {u"checkKufrixProduct"_s, u"Kufrix termék"_s, FlagSiteKufrix, G::Flags},
    };
    return boxes;
}

// An empty list gives 0; boxes with bits 4 and 8 give 12.
qint32 BitsOfBoxes(const QList<BulkBox>& boxes)
{
    qint32 bits = 0;
    for (const BulkBox& box : boxes)
        bits |= box.bits;
    return bits;
}

} // namespace bq
