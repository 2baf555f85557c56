/*
 * Table-driven tests of UploadFaults, the upload rules for a single listing row. Each case starts
 * from passingRow, applies its own change, and compares the stored FaultText of the returned list
 * with the expected text. The combined cases show the stored form: the first fault's words, then
 * one " etc..." for each further fault. Time is fixed at 2030-06-15 noon, and the category lists
 * are rebuilt for every call. An unreadable start time is an error of the call, not a fault in the
 * list.
 */
#include "upload/UploadCheckRules.h"
#include "core/DateTimeText.h"
#include "core/MessageTable.h"
#include "refdata/ReferenceLists.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QDateTime now()
{
    return QDateTime(QDate(2030, 6, 15), QTime(12, 0));
}

// Category 10 has the sub-category 11; only 11 can take a listing.
bq::ReferenceLists categories()
{
    bq::ReferenceLists lists;
    lists.CategoryList = {{10, u"Műszaki"_s, 0, 0, u'a'}, {11, u"Telefon"_s, 1, 10, u'b'}};
    lists.reindex();
    return lists;
}

// A listing that passes every rule.
bq::UploadCheckRow passingRow()
{
    bq::UploadCheckRow row;
    row.id = 1;
    row.startPrice = 1000;
    row.minimumPrice = 1000;
    row.quantity = 1;
    // Every picture size is left at its default, so no picture rule fires unless a case sets a
    // size.
    row.description = u"<p>leírás</p>"_s;
    row.category = 11;
    row.warranty = 1;
    return row;
}

struct Case {
    const char* name;
    std::function<void(bq::UploadCheckRow&)> change;
    QString expectedText; // the stored form; empty when the listing passes
};

class UploadCheckRulesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s); }
};

TEST_P(UploadCheckRulesTest, FindsTheFaultsInRuleOrder)
{
    bq::UploadCheckRow row = passingRow();
    GetParam().change(row);
    // Rules run in a fixed order, so the first fault decides which words are stored.
    const bq::Result<QStringList> faults = bq::UploadFaults(row, categories(), now());
    ASSERT_TRUE(faults.ok()) << faults.errorText().toStdString();
    EXPECT_EQ(bq::FaultText(*faults), GetParam().expectedText) << GetParam().name;
}

QString past()
{
    // One minute before the fixed now, written in the same text form the rules read back.
    return bq::FormatDateTimeText(now().addSecs(-60));
}

QString ahead()
{
    // One day after the fixed now, so it counts as a future start.
    return bq::FormatDateTimeText(now().addDays(1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UploadCheckRulesTest,
    ::testing::Values(
        Case{"passes", [](auto&) {}, QString()},
        Case{"minimum below start", [](auto& r) { r.minimumPrice = 800; }, u"Minimálár hiba!"_s},
        Case{"fixed below minimum, minimum above start",
             [](auto& r) {
                 // A minimum of 1500 above the start of 1000 is allowed. Only the fixed price of
                 // 1200 below the minimum is reported.
                 r.minimumPrice = 1500;
                 r.fixPrice = 1200;
             },
             u"Fixár kisebb mint a minimálár!"_s},
        Case{"several pieces at one fixed price pass",
             [](auto& r) {
                 r.quantity = 3;
                 // With several pieces, equal start, minimum and fixed prices pass. Without a
                 // fixed price, the next case gets the Dutch-auction fault.
                 r.startPrice = r.minimumPrice = r.fixPrice = 5000;
             },
             QString()},
        Case{"several pieces without fixed price",
             [](auto& r) {
                 r.quantity = 3;
                 r.startPrice = r.minimumPrice = 5000;
             },
             u"Ápr. 6-tól nincs holland aukció"_s},
        Case{"start time 0", [](auto& r) { r.startTime = u"0"_s; }, QString()},
        Case{"start time in the past", [](auto& r) { r.startTime = past(); }, u"Múltbeli aukciókezdés!"_s},
        Case{"start time ahead", [](auto& r) { r.startTime = ahead(); }, QString()},
        Case{"no description", [](auto& r) { r.description.clear(); }, u"Nincs termékleírás!"_s},
        Case{"main picture at the limit", [](auto& r) { r.pictureBytes[0] = 150000; }, QString()},
        Case{"main picture over the limit", [](auto& r) { r.pictureBytes[0] = 150001; }, u"Az 1. kép túl nagy!"_s},
        Case{"fifth picture over the limit", [](auto& r) { r.pictureBytes[4] = 200000; }, u"Az 5. kép túl nagy!"_s},
        Case{"eighth picture over the limit", [](auto& r) { r.pictureBytes[7] = 150001; }, u"A 8. kép túl nagy!"_s},
        Case{"category with sub-categories", [](auto& r) { r.category = 10; }, u"Érvénytelen kategória"_s},
        Case{"no category", [](auto& r) { r.category = 0; }, u"Érvénytelen kategória"_s},
        Case{"unknown category", [](auto& r) { r.category = 99; }, u"Érvénytelen kategória"_s},
        Case{"no warranty", [](auto& r) { r.warranty = 0; }, u"Garancia Kötelező!"_s},
        Case{"description, third picture and warranty",
             [](auto& r) {
                 r.description.clear();
                 // The third picture over the limit adds one fault between the description and
                 // warranty faults, giving two " etc...".
                 r.pictureBytes[2] = 150001;
                 r.warranty = 0;
             },
             u"Nincs termékleírás! etc... etc..."_s},
        Case{
            "every rule but the dutch one",
            [](auto& r) {
                r.startPrice = 2000;
                r.minimumPrice = 1500;
                r.fixPrice = 1200;
                r.startTime = past();
                r.description.clear();
                // Every picture over the limit adds a fault for each one. Quantity stays 1, so the
                // Dutch rule never applies.
                r.pictureBytes.fill(150001);
                r.category = 0;
                r.warranty = 0;
            },
            u"Fixár kisebb mint a minimálár! etc... etc... etc... etc... etc... etc... etc... etc... etc... etc... etc... etc... etc..."_s}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Test parameter names may hold only letters, digits and underscores, so spaces and commas
        // become '_'. The cast to unsigned char keeps std::isalnum defined for non-ASCII bytes.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(UploadCheckRules, AnUnreadableStartTimeIsAnError)
{
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    bq::UploadCheckRow row = passingRow();
    // Text that is not a date at all makes the call fail, and the error text carries the offending
    // value.
    row.startTime = u"holnap délben"_s;
    const bq::Result<QStringList> faults = bq::UploadFaults(row, categories(), now());
    ASSERT_FALSE(faults.ok());
    EXPECT_TRUE(faults.errorText().contains(u"holnap délben"_s));
}

} // namespace
