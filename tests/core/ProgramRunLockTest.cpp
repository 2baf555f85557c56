/*
 * Checks that a run lock admits one holder per base folder. A second lock on the same folders
 * fails and reports why, and a lock on another base folder succeeds. Once the holders leave their
 * scope, the folder can be locked again.
 */
#include "core/ProgramRunLock.h"
#include "core/AppFolders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(ProgramRunLockTest, OneProgramPerBaseFolderAndTheFolderIsFreeAgainAfterIt)
{
    QTemporaryDir base;
    QTemporaryDir other;
    const bq::AppFolders folders(base.path(), base.filePath(u"docs"_s));
    {
        bq::ProgramRunLock first(folders);
        ASSERT_TRUE(first.acquire());
        bq::ProgramRunLock second(folders);
        EXPECT_FALSE(second.acquire());
        EXPECT_TRUE(second.alreadyRunningText().startsWith(u"A program már fut ezen az adatmappán:"_s));
        bq::ProgramRunLock elsewhere(bq::AppFolders(other.path(), other.filePath(u"docs"_s)));
        EXPECT_TRUE(elsewhere.acquire());
    }
    bq::ProgramRunLock later(folders);
    EXPECT_TRUE(later.acquire());
}
