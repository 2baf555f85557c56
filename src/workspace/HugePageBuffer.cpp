/*
 * Grows and releases HugePageBuffer's block. On Linux the block is an anonymous mapping that is
 * advised for huge pages and resized with mremap; elsewhere it uses realloc and free. The capacity
 * is always a multiple of 2 MiB.
 */
#include "workspace/HugePageBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace bq {

namespace {

// 2 << 20 is 2097152 bytes, the 2 MiB unit of every capacity.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t roundedUp(std::size_t bytes)
{
    // For example, 3 MiB rounds up to 4 MiB, while an exact multiple stays unchanged.
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

HugePageBuffer::~HugePageBuffer()
{
    if (!m_data)
        return;
#if defined(__linux__)
    // munmap is given the whole mapped length, which is `m_capacity`, not the used `m_size`.
    munmap(m_data, m_capacity);
#else
    std::free(m_data);
#endif
}

char* HugePageBuffer::extend(std::size_t bytes)
{
    const std::size_t needed = m_size + bytes;
    if (needed > m_capacity) {
        // Growth at least doubles the capacity, so a run of small extends remaps rarely. A first
        // extend of 100 bytes maps 2 MiB; needing 2 MiB plus one byte then gives 4 MiB.
        const std::size_t capacity = roundedUp(std::max({needed, m_capacity * 2, kHugePage}));
#if defined(__linux__)
        void* block = m_data ? mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE)
                             : mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // On failure `m_data` and `m_capacity` are left as they were, so the old block stays valid
        // and the destructor still releases it.
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        madvise(block, capacity, MADV_HUGEPAGE); // only advice: without huge pages it works as well
#else
        void* block = std::realloc(m_data, capacity);
        if (!block)
            throw std::bad_alloc();
#endif
        // The block may have moved, which is why callers keep offsets rather than pointers.
        m_data = static_cast<char*>(block);
        m_capacity = capacity;
    }
    char* added = m_data + m_size;
    m_size = needed;
    return added;
}

} // namespace bq
