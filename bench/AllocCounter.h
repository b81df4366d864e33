#pragma once
#include <cstdint>

namespace bench {
// Heap allocations made so far by this process (every operator new of the
// bench binary is counted).
uint64_t AllocationCount();
}  // namespace bench
