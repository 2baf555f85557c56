#pragma once

namespace bq {

// Sets up the heap for a process that reads large answers, files and lists in one go. Page
// faults are what such work waits on most, so:
// - blocks up to 32 MB come from the ordinary heap and stay in the process once freed, so the
//   next block of that size reuses memory that is already mapped;
// - 256 MB of address space is set aside for the heap at once and marked for transparent huge
//   pages, so filling it takes a page fault per 2 MB instead of one per 4 kB;
// - all threads share that heap.
// Nothing of the reserve is in use until written, and malloc_trim still hands freed memory back.
// Call it first in main, before any thread starts. Elsewhere than on Linux with glibc it does
// nothing.
void PrepareHeapForLargeWork();

} // namespace bq
