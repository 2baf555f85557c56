#include "core/HeapPolicy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

// The flags of the mapping that holds `address`, from the process's own memory map.
QByteArray mappingFlags(std::uintptr_t address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        // "from-to perms offset device inode path" starts a mapping; "Name: value" describes it.
        if (dash > 0 && space > dash && !line.first(space).contains(':')) {
            const std::uintptr_t from = line.first(dash).toULongLong(nullptr, 16);
            const std::uintptr_t to = line.sliced(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = address >= from && address < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line;
        }
    }
    return {};
}

TEST(HeapPolicyTest, LargeBlocksComeFromAHeapMarkedForHugePages)
{
    bq::PrepareHeapForLargeWork();

    // 16 MB is past the C library's usual limit for the heap: by default it would be a mapping
    // of its own, made and dropped with every such block.
    void* block = std::malloc(std::size_t(16) << 20);
    ASSERT_NE(block, nullptr);
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    EXPECT_LT(address, heapEnd) << "not from the heap";
    if (QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"))) {
        EXPECT_TRUE(mappingFlags(address + (std::uintptr_t(8) << 20)).contains(" hg")) << "no huge-page advice";
    }
    std::free(block);

    // Once freed, the same room serves the next block of that size.
    void* again = std::malloc(std::size_t(16) << 20);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again), address);
    std::free(again);
}

#endif

} // namespace
