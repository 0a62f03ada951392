#include <gtest/gtest.h>

#include "link/SocketAddress.h"
#include "link/SocketLibrary.h"

namespace qx4 {
namespace {

// The program ends with "Incorrect version of WS2_32.dll found" unless the start reports 2.0.
TEST(SocketLibrary, StartAsksForAndReports20AndStartsNest) {
  SocketLibraryVersion reported{9, 9};
  ASSERT_TRUE(StartSocketLibrary(reported));
  EXPECT_EQ(reported.major, 2);
  EXPECT_EQ(reported.minor, 0);
  EXPECT_EQ(reported, kSocketLibraryVersion);

  // Releasing this start leaves the test main's own: the library still answers.
  ReleaseSocketLibrary();
  char name[260];
  EXPECT_TRUE(LocalHostName(name, sizeof name));
}

}  // namespace
}  // namespace qx4
