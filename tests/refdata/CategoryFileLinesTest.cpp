// The category lists told from a category answer are those that loading the files written from
// it gives: names cut at ";" and trimmed, names the code page cannot hold, and categories listed
// twice or out of order alike. Where only the files can tell (a line break in a name, half a
// surrogate pair, Windows-1250 bytes that pass for UTF-8), nothing is told.
#include "refdata/CategoryFileLines.h"
#include "refdata/CacheFile.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceListLoader.h"
#include "support/ReferenceListsText.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A small tree whose names are `names`: the first is the top, the others its children; every
// child has the properties 7 and 3.
QList<bq::categoryresult> Answer(const QStringList& names)
{
    QList<bq::categoryresult> answer;
    for (qsizetype i = 0; i < names.size(); ++i)
        answer.append({static_cast<qint32>(100 + i), i == 0 ? 0 : 100, names.at(i),
                       i == 0 ? bq::Array_of_csp_ids{} : bq::Array_of_csp_ids{{7}, {3}}});
    return answer;
}

struct Case {
    const char* what;
    QList<bq::categoryresult> answer;
    bool told;
};

TEST(CategoryFileLines, WhatIsToldIsWhatTheFilesLoad)
{
    QList<bq::categoryresult> outOfOrder = Answer({u"Ruha"_s, u"Kabát"_s, u"Cipő"_s});
    outOfOrder.append({101, 100, u"Kabát"_s, {{9}}}); // listed twice
    outOfOrder.append({90, 100, u"Elöl"_s, {{1}, {2}}});
    outOfOrder.append({91, 100, QString(), {{5}}}); // no name: left out with its properties
    const QString highSurrogate(QChar(0xD800));
    const Case cases[] = {
        {"plain", Answer({u"Ruha"_s, u"Kabát"_s, u"Cipő, csizma"_s}), true},
        {"cut at the separator and trimmed",
         Answer({u"Ruha"_s, u"  Kabát ; téli"_s, u"\tCipő\r"_s, u"a\rb"_s, u";"_s, u"   "_s}), true},
        {"beyond the code page", Answer({u"Ruha"_s, u"Kabát €"_s, u"Čaj ☕"_s}), true},
        {"out of order, twice, without a name", outOfOrder, true},
        {"a line break", Answer({u"Ruha"_s, u"Kabát\nTéli"_s}), false},
        {"half a surrogate pair", Answer({u"Ruha"_s, u"Kab"_s + highSurrogate}), false},
        // "Ă©" is 0xC3 0xA9 in Windows-1250: the file would pass for UTF-8.
        {"bytes that pass for UTF-8", Answer({u"Ruha"_s, u"KabĂ©t"_s}), false},
        {"some bytes that pass for UTF-8", Answer({u"Ruha"_s, u"KabĂ©t"_s, u"Cipő"_s}), true},
    };
    for (const Case& c : cases) {
        TestFolders test;
        const bq::ReferenceCacheFiles files{test.folders};
        bq::CacheFileWriter categories(files.categories);
        bq::CacheFileWriter pairs(files.categoryProperties);
        ASSERT_TRUE(bq::WriteCategoryFileLines(c.answer, categories, pairs)) << c.what;

        std::optional<bq::CategoryFileLines> lines = bq::ReadBackCategoryFileLines(c.answer);
        ASSERT_EQ(lines.has_value(), c.told) << c.what;
        if (!lines)
            continue;

        bq::ReferenceLists fromFiles;
        bq::ReferenceListLoader fileLoader(files, fromFiles);
        fileLoader.takeBytesOf(categories);
        fileLoader.takeBytesOf(pairs);
        bq::CacheFileWriter treeFromFiles(files.tree);
        ASSERT_TRUE(fileLoader.loadCategories(treeFromFiles).ok()) << c.what;
        bq::ReferenceLists told;
        bq::ReferenceListLoader toldLoader(files, told);
        bq::CacheFileWriter toldTree(files.tree);
        ASSERT_TRUE(toldLoader.loadCategories(lines->categories, std::move(lines->pairs), toldTree).ok()) << c.what;
        EXPECT_EQ(ReferenceListsText(told), ReferenceListsText(fromFiles)) << c.what;
        EXPECT_EQ(toldTree.bytes(), treeFromFiles.bytes()) << c.what;
    }
}

TEST(CategoryFileLines, AnAnswerWithoutNamesWritesNoCategory)
{
    TestFolders test;
    const bq::ReferenceCacheFiles files{test.folders};
    bq::CacheFileWriter categories(files.categories);
    bq::CacheFileWriter pairs(files.categoryProperties);
    const QList<bq::categoryresult> answer{{1, 0, QString(), {{4}}}};
    EXPECT_FALSE(bq::WriteCategoryFileLines(answer, categories, pairs));
    EXPECT_TRUE(categories.bytes().isEmpty());
    EXPECT_TRUE(pairs.bytes().isEmpty());
}

} // namespace
