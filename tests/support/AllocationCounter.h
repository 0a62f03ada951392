// Counts the allocations of the binary it is linked into, between Start and
// Stop. Linking it replaces the global operator new, so a binary of its own.
#pragma once

namespace qx4::test {

class AllocationCounter {
 public:
  static void Start();
  // The allocations since Start.
  static long Stop();
};

}  // namespace qx4::test
