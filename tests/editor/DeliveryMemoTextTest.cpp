/*
 * Tests the plain-text memo of a delivery template. The memo holds a header with the template id,
 * then each delivery way with its base fee and any quantity and price reductions, then the
 * template's note after a blank line, all joined with CR LF.
 */
#include "editor/DeliveryMemoText.h"
#include "core/MessageTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a delivery way with only its name and default price set; its reduction fields keep their
// defaults.
bq::DtemplateItems way(const QString& name, qint32 price)
{
    bq::DtemplateItems item;
    item.type_name = name;
    item.default_price = price;
    return item;
}

TEST(DeliveryMemoTextTest, ListsEveryWayWithItsFeeAndReductionsThenTheDescription)
{
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    bq::DeliveryTemplate posta{501,
                               u"Posta"_s,
                               u"Előre utalás után."_s,
                               {way(u"Posta"_s, 1500), way(u"Személyes"_s, 0)}};
    // Quantity reduction from the 3rd piece at 500 Ft each, and a price reduction to 0 Ft from
    // 20000 Ft, both shown after the base fee.
    posta.items[0].quantityreduced_rate = 1;
    posta.items[0].quantityreduced_limit = 3;
    posta.items[0].quantityreduced_price = 500;
    posta.items[0].pricereduced_rate = 1;
    posta.items[0].pricereduced_limit = 20000;
    posta.items[0].pricereduced_price = 0;
    EXPECT_EQ(bq::DeliveryMemoText(posta),
              u"Szállítási és fizetési sablon tulajdonságai: \r\nA sablon azonosítója: 501\r\nSzállítási módok: \r\n"
              "  Posta:  Alapdíj: 1500 Ft 3. db-tól: 500 Ft/db 20000 Ft-tól 0 Ft \r\n"
              "  Személyes:  Alapdíj: Ingyenes \r\n"
              "\r\nMegjegyzés: \r\nElőre utalás után."_s);

    // In this template a zero fee reads as not given, while in the first template it read as free.
    const bq::DeliveryTemplate small{42, u"Régi"_s, QString(), {way(u"Futár"_s, 0)}};
    EXPECT_TRUE(bq::DeliveryMemoText(small).contains(u"  Futár:  Alapdíj: Nincs megadva \r\n"_s));
}

} // namespace
