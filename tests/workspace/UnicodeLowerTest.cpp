#include "workspace/UnicodeLower.h"
#include "core/SqliteHandle.h"
#include "support/ListingsDatabase.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Lowering as plainly as it can be written: each character decoded, lowered and encoded again,
// bytes that are not UTF-8 kept.
std::string plainLower(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = lead < 0x80 ? lead : length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
        bool valid = lead < 0x80 || (length > 1 && i + length <= text.size());
        for (size_t k = 1; lead >= 0x80 && valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (!valid) {
            out += text[i++];
            continue;
        }
        QByteArray lowered;
        lowered += QString::fromUcs4(std::u32string(1, QChar::toLower(code)).data(), 1).toUtf8();
        out.append(lowered.constData(), static_cast<size_t>(lowered.size()));
        i += lead < 0x80 ? 1 : length;
    }
    return out;
}

// Pieces the random texts are made of: ASCII runs, Hungarian and other accented letters, a letter
// whose lower case is longer (U+023A), signs that lower to ASCII (Kelvin, dotted I), an emoji, and
// bytes that are not UTF-8.
const std::vector<std::string>& pieces(bool withBrokenBytes)
{
    static const std::vector<std::string> valid{
        "a",
        "Z",
        "KERÉKPÁR",
        " antik ",
        "0123456789",
        "ÁRVÍZTŰRŐ",
        "tükörfúrógép",
        "Ő",
        "ű",
        "\xC8\xBA",
        "\xE2\x84\xAA",
        "\xC4\xB0",
        "ΣΟΦΊΑ",
        "Жук",
        "\xF0\x9F\x9A\xB2",
        "@[`{",
        "ABCDEFGHIJKLMNOP",
    };
    static const std::vector<std::string> broken = [] {
        std::vector<std::string> all = valid;
        for (const char* bytes : {"\x80", "\xFF", "\xC3", "\xE2\x84", "\xC3\xA1\xA1", "\xF0\x9F"})
            all.emplace_back(bytes);
        return all;
    }();
    return withBrokenBytes ? broken : valid;
}

std::string randomText(QRandomGenerator& random, bool withBrokenBytes)
{
    const std::vector<std::string>& from = pieces(withBrokenBytes);
    std::string text;
    const int count = random.bounded(0, 24);
    for (int i = 0; i < count; ++i)
        text += from[random.bounded(static_cast<int>(from.size()))];
    return text;
}

class UnicodeLowerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        bq::InstallUnicodeLower(db.connection.database());
        handle = bq::SqliteHandle(db.connection.database());
        ASSERT_NE(handle, nullptr);
    }

    // The first column of a one-row SELECT over the given texts (nullopt binds NULL).
    std::optional<std::string> select(const char* sql, const std::vector<std::optional<std::string>>& texts)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        for (size_t i = 0; i < texts.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            if (texts[i])
                sqlite3_bind_text(statement, at, texts[i]->data(), static_cast<int>(texts[i]->size()),
                                  SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(statement, at);
        }
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        return result;
    }

    ListingsDatabase db;
    sqlite3* handle = nullptr;
};

TEST_F(UnicodeLowerTest, LowersEveryCharacterAsPlainCharacterByCharacterLoweringDoes)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Új ÁRU", "új áru"},
        {"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP", "árvíztűrő tükörfúrógép"},
        {"ABCDEFGH", "abcdefgh"},                   // one whole word of ASCII
        {"ABCDEFGÉHIJKLMNOP", "abcdefgéhijklmnop"}, // an accent inside the second word
        {"@[`{AZaz", "@[`{azaz"},                   // the neighbours of A-Z stay
        {"\xC8\xBA", "\xE2\xB1\xA5"},               // U+023A lowers to three bytes
        {"KELVIN \xE2\x84\xAA", "kelvin k"},        // the Kelvin sign lowers to ASCII
        {"\xFF\x80 ABC \xC3", "\xFF\x80 abc \xC3"}, // bytes that are not UTF-8 stay
    };
    for (const auto& [text, lowered] : cases) {
        EXPECT_EQ(select("SELECT lower(?)", {text}), lowered) << text;
        EXPECT_EQ(plainLower(text), lowered) << text;
    }
    EXPECT_EQ(select("SELECT lower(?)", {std::nullopt}), std::nullopt);

    QRandomGenerator random(20261213);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomText(random, true);
        ASSERT_EQ(select("SELECT lower(?)", {text}), plainLower(text)) << text;
    }
}

TEST_F(UnicodeLowerTest, LowerContainsFindsWhatLowerAndLikeFind)
{
    struct Case {
        std::optional<std::string> text;
        std::string part;
        bool found;
    };
    const std::vector<Case> cases{
        {"Régi KERÉKPÁR, ANTIK darab", "kerékpár, antik", true},
        {"Régi KERÉKPÁR, ANTIK darab", "kerekpar", false},
        {"12345678ÉKSZER", "8ékszer", true}, // across the end of the first eight bytes
        {"ÁRVÍZTŰRŐ", "árvíztűrő", true},
        {"Hosszú szöveg", "", true},
        {std::nullopt, "", true}, // a missing description counts as empty
        {std::nullopt, "a", false},
        {"", "a", false},
        {"abc", "abcd", false},
    };
    const char* both = "SELECT lower_contains(?1, ?2), lower(ifnull(?1, '')) LIKE '%' || ?2 || '%'";
    for (const Case& c : cases) {
        EXPECT_EQ(select("SELECT lower_contains(?, ?)", {c.text, c.part}), c.found ? "1" : "0") << c.part;
        EXPECT_EQ(select("SELECT lower(ifnull(?1, '')) LIKE '%' || ?2 || '%'", {c.text, c.part}), c.found ? "1" : "0")
            << c.part;
    }
    EXPECT_EQ(select("SELECT lower_contains(?, ?)", {"x", std::nullopt}), std::nullopt);

    // Random texts, searched for a piece of their own lowered form or for a random lowered text.
    QRandomGenerator random(1213);
    int found = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomText(random, false);
        const std::string lowered = plainLower(text);
        std::string part = QString::fromStdString(plainLower(randomText(random, false))).left(3).toStdString();
        if (i % 2 == 0 && !lowered.empty()) {
            const QString wide = QString::fromStdString(lowered);
            const qsizetype from = random.bounded(wide.size());
            part = wide.mid(from, random.bounded(1, 8)).toStdString();
        }
        if (part.find_first_of("%_") != std::string::npos)
            continue;
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(handle, both, -1, &statement, nullptr), SQLITE_OK);
        sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, part.data(), static_cast<int>(part.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const int contains = sqlite3_column_int(statement, 0);
        const int like = sqlite3_column_int(statement, 1);
        sqlite3_finalize(statement);
        ASSERT_EQ(contains, like) << text << " / " << part;
        found += contains;
    }
    EXPECT_GT(found, 1000); // both outcomes were tried
    EXPECT_LT(found, 3000);
}

// A search lowers the text only where the part may begin. Texts with bytes that are not UTF-8,
// longer forms of a character and signs that lower to another letter's bytes (Kelvin to "k",
// capital sharp s to "ß", Angstrom to "å") must give what finding the part in the whole lowered
// text gives, parts of any bytes included.
TEST_F(UnicodeLowerTest, LowerContainsAgreesWithFindingThePartInTheWholeLoweredText)
{
    static const std::vector<std::string> texts{
        "k",
        "K",
        "ke",
        "KE",
        "\xC3\xA9",         // é
        "\xC3\x89",         // É
        "\xC3\x9F",         // ß
        "\xC1\x8B",         // K in two bytes
        "\xE0\x81\xAB",     // k in three bytes
        "\xE0\x81\x8B",     // K in three bytes
        "\xF0\x80\x81\xAB", // k in four bytes
        "\xF8\x80\x81\xAB", // the same after a lead byte past 0xF7
        "\xE2\x84\xAA",     // Kelvin sign
        "\xE1\xBA\x9E",     // capital sharp s
        "\xE2\x84\xAB",     // Angstrom sign
        "\xC3\xA5",         // å
        "\xC4\xB0",         // dotted capital I
        "\xC8\xBA",         // lowers to three bytes
        "\x80",
        "\xFF",
        "\xC3",
        "\xE2\x84",
        " ",
        "ABCDEFGHIJKLMNOPQRSTU",
        "\xC3\xA1rv\xC3\xADz", // árvíz
    };
    // Parts that are not lowered, or not UTF-8, are looked for in the lowered text as they are.
    const std::vector<std::pair<std::string, std::string>> unlowered{
        {"KERÉKPÁR antik", "KERÉKPÁR"},       {"Kerékpár", "K"},   {"\xE2\x84\xAA", "\xE2"},
        {"\xE2\x84\xAA\xC3\xA9", "\xE2\x84"}, {"ab\xC3", "b\xC3"},
    };
    for (const auto& [text, part] : unlowered)
        EXPECT_EQ(select("SELECT lower_contains(?, ?)", {text, part}),
                  plainLower(text).find(part) != std::string::npos ? "1" : "0")
            << part;

    QRandomGenerator random(20261214);
    const auto pick = [&] { return texts[random.bounded(static_cast<int>(texts.size()))]; };
    int found = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int k = random.bounded(0, 30); k > 0; --k)
            text += pick();
        const std::string lowered = plainLower(text);
        std::string part;
        if (i % 3 == 0 || lowered.empty()) {
            part = plainLower(pick() + pick()); // the start of a character, or a byte of none
        } else {
            const size_t from = random.bounded(static_cast<int>(lowered.size()));
            part = lowered.substr(from, random.bounded(1, 9)); // also from inside a character
        }
        const bool expected = lowered.find(part) != std::string::npos;
        ASSERT_EQ(select("SELECT lower_contains(?, ?)", {text, part}), expected ? "1" : "0")
            << QByteArray::fromStdString(text).toHex().toStdString() << " / "
            << QByteArray::fromStdString(part).toHex().toStdString();
        found += expected;
    }
    EXPECT_GT(found, 5000); // both outcomes were tried
    EXPECT_LT(found, 18000);
}

} // namespace
