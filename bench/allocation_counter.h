// A counting allocator for the benchmark and the allocation test. Linking
// allocation_counter.cpp into a program replaces the global operator new and
// delete and the C allocator's malloc, calloc, realloc and aligned forms; each
// forwards to the C library's own allocator and, while counting is armed,
// counts one allocation. Counting is global and not thread-safe, like the
// library it watches.
#pragma once

#include <cstdint>

namespace barfont::bench {

// Counts the allocations made between construction and destruction. Scopes
// do not nest.
class AllocationScope {
 public:
  AllocationScope();
  ~AllocationScope();
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;

  uint64_t count() const;

 private:
  uint64_t start_;
};

}  // namespace barfont::bench
