// The ">" button and Discover without a network: what goes to the browser and
// into the address box.
#include <gtest/gtest.h>

#include "FakeHostWindow.h"
#include "device/AdapterDiscovery.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

struct ResolveCase {
  const char* typed;
  std::vector<std::string> listedBefore;
  std::vector<std::string> log;
  std::vector<std::string> listedAfter;
};

TEST(AdapterDiscovery, ResolveAddressShowsThePageAndKeepsTheTypedText) {
  const ResolveCase cases[] = {
      {"", {}, {"default page"}, {}},
      {"10.1.2.3", {}, {"page 10.1.2.3"}, {"10.1.2.3"}},
      // The resolved address goes to the browser; the box keeps and lists the name.
      {"localhost", {}, {"page 127.0.0.1"}, {"localhost"}},
      {"LocalHost", {"localhost"}, {"page 127.0.0.1"}, {"localhost"}},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.typed);
    VirtualTimePlatform platform;
    DiscoveryEndpoint endpoint(platform);
    HostWindowState window;
    test::FakeHostWindow fake;
    AdapterDiscovery discovery(endpoint, window, fake, fake);
    fake.editText = c.typed;
    fake.items = c.listedBefore;
    discovery.ResolveAddress();
    EXPECT_EQ(fake.log, c.log);
    EXPECT_EQ(fake.items, c.listedAfter);
    EXPECT_EQ(fake.editText, c.typed);
  }
}

TEST(AdapterDiscovery, WithoutItsPortDiscoverDoesNothing) {
  VirtualTimePlatform platform;
  DiscoveryEndpoint endpoint(platform);
  HostWindowState window;
  test::FakeHostWindow fake;
  AdapterDiscovery discovery(endpoint, window, fake, fake);
  discovery.Discover();
  EXPECT_FALSE(window.firstReplyPending);
  EXPECT_TRUE(fake.log.empty());
}

}  // namespace
}  // namespace qx4
