/*
 * Checks the Hungarian sort order from three sides. First, an ORDER BY clause rewritten by
 * HungarianOrderClause is run through PagedSqlModel on a ListingsDatabase. Second, HungarianSorter
 * is compared with a reference built from AppendHungarianSortKey and std::stable_sort. Third, the
 * test checks which clauses the rewrite leaves unchanged.
 */
#include "workspace/HungarianOrder.h"
#include "support/ListingsDatabase.h"
#include "workspace/HungarianSorter.h"
#include "workspace/PagedSqlModel.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Loads every MarlioQor row keyed by ID, reading only ProductName under the rewritten order, and
// returns the titles in row order.
QStringList titlesInOrder(ListingsDatabase& db, const QString& order)
{
    bq::PagedSqlModel model;
    model.setConnection(&db.connection);
    bq::PagedQuery query{u"MarlioQor"_s, u"ID"_s, {u"ProductName"_s}, {}, bq::HungarianOrderClause(order)};
    EXPECT_TRUE(model.load(query).ok());
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.value(row, u"ProductName"_s).toString());
    return titles;
}

TEST(HungarianOrderTest, SortsTextColumnsInHungarianAlphabeticalOrder)
{
    ListingsDatabase db;
    ASSERT_TRUE(db.created);
    for (const QString& title :
         {u"Zsák"_s, u"Cukor"_s, u"Ózd"_s, u"Csiga"_s, u"alma"_s, u"Zebra"_s, u"Árvíztűrő"_s, u"Olló"_s, u"Czeh"_s})
        db.insert({{u"ProductName"_s, title}});
    // Letter case does not separate "alma" from the rest. Á sorts beside A, and O before Ó. "Czeh"
    // comes before "Csiga" because "cs" counts as a letter after "c".
    const QStringList hungarian{u"alma"_s, u"Árvíztűrő"_s, u"Cukor"_s, u"Czeh"_s, u"Csiga"_s,
                                u"Olló"_s, u"Ózd"_s,       u"Zebra"_s, u"Zsák"_s};
    EXPECT_EQ(titlesInOrder(db, u"ProductName"_s), hungarian);
    QStringList descending = hungarian;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(titlesInOrder(db, u"ProductName DESC"_s), descending);
}

// The sorter against the plain rule (one key per row, NULL first, then bytes, then the shorter
// key; equal keys keep their order) on lists long enough to make their keys on two threads:
// titles that differ only in case or accents, equal titles in a row, empty and missing ones,
// bytes that are not UTF-8, a title whose key is longer than most.
TEST(HungarianOrderTest, TheSorterOrdersAsOneKeyPerRowWouldOnOneThreadOrTwo)
{
    QList<QByteArray> words{"alma", "Alma",     "álma", "Árvíztűrő", "cukor", "Csiga", "czeh", "",
                            "ózd",  "Olló",     "ZSÁK", "zsák",      "zebra", "10",    "9",    "a b",
                            "ab",   "\xff\xfe", "Ö",    "ő",         "Ő",     "ü",     "ű",    "dzs"};
    // Twelve repeats of the phrase make a key longer than 256 bytes.
    words.append(QByteArray("Hosszú ÁRVÍZTŰRŐ cím ").repeated(12)); // a key past 256 bytes
    // The fixed seed gives the same rows on every run.
    QRandomGenerator random(7);
    // 100 rows stay below the sorter's two-thread threshold. TwoThreadsFrom * 3 + 1 goes past it,
    // so both paths are compared with the same reference.
    for (const qsizetype count : {qsizetype(100), bq::HungarianSorter::TwoThreadsFrom * 3 + 1}) {
        struct Row {
            qint64 id;
            std::optional<QByteArray> title;
        };
        QList<Row> rows;
        for (qsizetype i = 0; i < count; ++i) {
            // About one row in twenty has no title, which tests NULL apart from the empty title in
            // the word list.
            if (random.bounded(20) == 0) {
                rows.append({i, std::nullopt});
                continue;
            }
            QByteArray title = words.at(random.bounded(words.size()));
            if (random.bounded(2) == 0)
                title += ' ' + words.at(random.bounded(words.size()));
            rows.append({i, title});
            const int repeats = random.bounded(3); // equal titles in a row
            // The i + 1 < count guard keeps the repeated ids below count, so there are exactly
            // count rows.
            for (int repeat = 0; repeat < repeats && i + 1 < count; ++repeat)
                rows.append({++i, title});
        }
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (descending ? " descending" : " ascending"));
            bq::HungarianSorter sorter;
            for (const Row& row : rows)
                sorter.add(row.id, row.title.value_or(QByteArray()), !row.title);

            QList<std::pair<std::optional<QByteArray>, qint64>> keyed;
            for (const Row& row : rows) {
                std::optional<QByteArray> key;
                if (row.title) {
                    key.emplace();
                    bq::AppendHungarianSortKey(QString::fromUtf8(*row.title), *key);
                }
                keyed.append({key, row.id});
            }
            // std::optional places nullopt before any value. QByteArray compares bytes first and
            // then puts the shorter key first.
            const auto less = [](const auto& a, const auto& b) { return a.first < b.first; }; // nullopt first
            // Descending swaps the arguments of the comparison, but stable_sort still keeps equal
            // keys in insertion order, so ties are not reversed.
            if (descending)
                std::stable_sort(keyed.begin(), keyed.end(),
                                 [&less](const auto& a, const auto& b) { return less(b, a); });
            else
                std::stable_sort(keyed.begin(), keyed.end(), less);
            QList<qint64> expected;
            for (const auto& [key, id] : keyed)
                expected.append(id);
            EXPECT_EQ(sorter.sorted(descending), expected);
        }
    }
}

TEST(HungarianOrderTest, LeavesNumberColumnsAndOtherOrdersAlone)
{
    // Text columns are wrapped in hungarian_key and number columns such as ProductQt are left
    // alone. A column the rewrite does not treat as a number, such as Mistake, is wrapped too, and
    // a null clause stays null.
    EXPECT_EQ(bq::HungarianOrderClause(u"ProductName ASC"_s), u"hungarian_key(ProductName) ASC"_s);
    EXPECT_EQ(bq::HungarianOrderClause(u"ProductQt DESC"_s), u"ProductQt DESC"_s);
    EXPECT_EQ(bq::HungarianOrderClause(u"Mistake DESC"_s), u"hungarian_key(Mistake) DESC"_s);
    EXPECT_EQ(bq::HungarianOrderClause(QString()), QString());
}

} // namespace
