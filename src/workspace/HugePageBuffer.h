#pragma once

#include <cstddef>

namespace bq {

// A growing block of bytes for the large temporary arrays of a sort. On Linux it is mapped
// straight from the system and marked for huge pages, so a sort of a million rows takes a page
// fault per 2 MB instead of one per 4 kB, grows by remapping without copying, and goes back to
// the system when dropped. Elsewhere it is heap memory.
class HugePageBuffer final {
public:
    HugePageBuffer() = default;
    ~HugePageBuffer();
    HugePageBuffer(const HugePageBuffer&) = delete;
    HugePageBuffer& operator=(const HugePageBuffer&) = delete;

    // Adds `bytes` to the used part and returns where they start. The block may move: earlier
    // pointers into it are stale then, offsets stay. Throws std::bad_alloc without memory.
    char* extend(std::size_t bytes);
    // Drops the last `bytes` of the used part.
    void shrink(std::size_t bytes) { m_size -= bytes; }
    char* data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace bq
