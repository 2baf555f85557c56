#include "core/HeapPolicy.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#endif

namespace bq {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
constexpr int kHeapReserve = 256 << 20;
constexpr int kLargestHeapBlock = 32 << 20; // the most glibc accepts
constexpr int kKeptFreeMemory = 512 << 20;
constexpr int kLaterGrowth = 16 << 20;
constexpr std::size_t kGrowthBlock = std::size_t(1) << 20;

} // namespace

void PrepareHeapForLargeWork()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
    // A block larger than the heap's free end makes the heap grow by the block and the padding:
    // the whole reserve at once.
    mallopt(M_TOP_PAD, kHeapReserve);
    const std::size_t freeEnd = mallinfo2().keepcost;
    if (void* block = std::malloc(std::min(freeEnd + kGrowthBlock, std::size_t(kLargestHeapBlock) - 1)))
        std::free(block);
    mallopt(M_TOP_PAD, kLaterGrowth);

    auto* const end = static_cast<char*>(sbrk(0));
    if (end == reinterpret_cast<char*>(-1))
        return;
    const auto top = reinterpret_cast<std::uintptr_t>(end);
    const std::uintptr_t start = top - std::min<std::uintptr_t>(top, mallinfo2().arena);
    const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = top & ~(kHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // advice: works without as well
}

#else

void PrepareHeapForLargeWork() { }

#endif

} // namespace bq
