#include "workspace/HugePageBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The buffer grows past several huge pages in uneven steps; what was written stays, wherever
// the block moved, and a shrunk tail is written over by the next step.
TEST(HugePageBufferTest, KeepsItsBytesWhileItGrowsAndShrinks)
{
    bq::HugePageBuffer buffer;
    EXPECT_EQ(buffer.size(), 0u);
    std::size_t written = 0;
    for (std::size_t step = 1; written < (std::size_t(9) << 20); step = step * 3 + 7) {
        char* at = buffer.extend(step + 5);
        for (std::size_t i = 0; i < step + 5; ++i)
            at[i] = static_cast<char>((written + i) * 31 % 251);
        buffer.shrink(5);
        written += step;
        ASSERT_EQ(buffer.size(), written);
    }
    for (std::size_t i = 0; i < written; ++i)
        ASSERT_EQ(buffer.data()[i], static_cast<char>(i * 31 % 251)) << i;
}

} // namespace
