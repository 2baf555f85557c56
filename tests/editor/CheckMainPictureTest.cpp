/*
 * Tests that the main-picture check of a stored listing passes when the picture column is empty or
 * holds a decodable JPEG, and fails with the table's not-JPEG text for anything else. Each case
 * inserts its own row into a fresh listings database and checks that row by its id.
 */
#include "editor/pictures/CheckMainPicture.h"
#include "core/MessageTable.h"
#include "support/ListingsDatabase.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CheckMainPictureTest, OnlyAStoredPictureThatIsNoUsableJpegFails)
{
    bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
    ListingsDatabase db;
    ASSERT_TRUE(db.created);
    const QByteArray jpeg = MakeTestJpeg(16, 12);
    const struct {
        const char* what;
        QVariant mainPicture;
        bool usable;
    } cases[] = {
        {"no picture", QVariant(), true},
        {"a JPEG", jpeg, true},
        {"text in the picture column", QByteArray("not a picture"), false},
        {"a JPEG cut short", jpeg.left(jpeg.size() / 2), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const qint64 id = db.insert({{u"ProductName"_s, u"x"_s}, {u"MainPic"_s, each.mainPicture}});
        // The check reads the row through the database connection, so the row inserted just above
        // is the one judged.
        const bq::Status checked = bq::CheckMainPicture(db.connection.database(), id);
        EXPECT_EQ(checked.ok(), each.usable);
        EXPECT_EQ(checked.errorText(), each.usable ? QString() : bq::Messages().blobFieldNotJpeg);
    }
    // An id with no row counts as passing, not as an error.
    EXPECT_TRUE(bq::CheckMainPicture(db.connection.database(), 9999).ok()) << "a listing that is gone";
}

} // namespace
