// The ">" button, Discover and the reply rules without a network: what goes to
// the browser and into the address box.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "FakeHostWindow.h"
#include "host/AdapterDiscovery.h"
#include "host/AddressRules.h"
#include "link/SocketAddress.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

// Lets the test wait, without a clock, for a call another thread posts.
class PostWatchingPlatform : public VirtualTimePlatform {
 public:
  void Post(std::function<void()> call) override {
    VirtualTimePlatform::Post(std::move(call));
    {
      const std::lock_guard lock(mutex);
      ++posted;
    }
    postedChanged.notify_all();
  }
  // Waits until one more call has been posted, then runs what is waiting.
  void RunNextPost() {
    {
      std::unique_lock lock(mutex);
      postedChanged.wait(lock, [&] { return posted > ran; });
      ++ran;
    }
    RunFor(std::chrono::milliseconds(0));
  }

 private:
  std::mutex mutex;
  std::condition_variable postedChanged;
  int posted = 0;
  int ran = 0;
};

// The window's discovery with its port closed: nothing is sent or received.
struct Window {
  PostWatchingPlatform platform;
  DiscoveryEndpoint endpoint{platform};
  HostWindowState state;
  test::FakeHostWindow fake;
  AdapterDiscovery discovery{endpoint, state, fake, fake};
};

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
      {"localhost", {}, {"page localhost"}, {"localhost"}},
      {"LocalHost", {"localhost"}, {"page LocalHost"}, {"localhost"}},
      // A failed lookup shows the page at the text as typed (no query leaves the machine).
      {"bad..name", {}, {"page bad..name"}, {"bad..name"}},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Window w;
    w.fake.editText = c.typed;
    w.fake.items = c.listedBefore;
    w.discovery.ResolveAddress();
    EXPECT_EQ(w.fake.log, c.log);
    EXPECT_EQ(w.fake.items, c.listedAfter);
    EXPECT_EQ(w.fake.editText, c.typed);
  }
}

// What one datagram does to the address box, handed over as the worker hands it.
TEST(AdapterDiscovery, WhichRepliesAreListedAndWhichFillTheBox) {
  char own[16] = "";
  ASSERT_TRUE(LocalAddressText(own, sizeof own));
  struct Case {
    const char* name;
    std::string sender;
    const char* port;
    int length;
    bool connected;
    std::vector<std::string> listedBefore;
    std::vector<std::string> listedAfter;
    std::string editAfter;  // the box held "typed"
  };
  const Case cases[] = {
      {"a new adapter", "10.0.0.5", "30303", 6, false, {"name"}, {"name", "10.0.0.5"}, "10.0.0.5"},
      {"a listed adapter", "10.0.0.5", "30303", 6, false, {"10.0.0.5"}, {"10.0.0.5"}, "10.0.0.5"},
      {"an empty payload", "10.0.0.5", "30303", 0, false, {}, {}, "typed"},
      {"while connected", "10.0.0.5", "30303", 6, true, {}, {}, "typed"},
      {"this machine's own request", own, "30303", 6, false, {}, {}, "typed"},
      {"loopback's own request", "127.0.0.1", "30303", 6, false, {}, {}, "typed"},
      // A simulated adapter on this machine answers from a port of its own.
      {"a simulator on this machine", own, "30304", 6, false, {}, {own}, own},
      {"the limited broadcast", "255.255.255.255", "30303", 6, false, {}, {}, "typed"},
      {"no address", "0.0.0.0", "30303", 6, false, {}, {}, "typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    w.state.connected = c.connected;
    w.state.firstReplyPending = true;
    w.fake.editText = "typed";
    w.fake.items = c.listedBefore;
    bool ok = false;
    const SocketAddress sender = MakeAddress(c.sender.c_str(), c.port, kAfInet, ok);
    const std::uint8_t payload[6] = {'Q', 'X', '4', 'L', 'A', 'N'};
    w.discovery.OnDiscoveryReply(payload, c.length, sender);
    EXPECT_EQ(w.fake.items, c.listedAfter);
    EXPECT_EQ(w.fake.editText, c.editAfter);
    // A reply that fills nothing leaves the next one to fill the box.
    EXPECT_EQ(w.state.firstReplyPending, c.editAfter == "typed");
  }
}

// A flood of senders: the most recent ones are listed, the typed text stays.
TEST(AdapterDiscovery, TheListKeepsOnlyTheMostRecentSenders) {
  Window w;
  w.fake.editText = "typed";
  const std::uint8_t payload[1] = {'x'};
  const std::size_t senders = kListedAddressesMax + 10;
  for (std::size_t i = 1; i <= senders; ++i) {
    bool ok = false;
    const std::string dotted = "10.1.0." + std::to_string(i);
    w.discovery.OnDiscoveryReply(payload, 1, MakeAddress(dotted.c_str(), "30303", kAfInet, ok));
  }
  ASSERT_EQ(w.fake.items.size(), kListedAddressesMax);
  EXPECT_EQ(w.fake.items.front(), "10.1.0.11");
  EXPECT_EQ(w.fake.items.back(), "10.1.0." + std::to_string(senders));
  EXPECT_EQ(w.fake.editText, "typed");
}

// A name server that never answers the look-up of this machine's own name: the
// window still opens at once, and the port opens when the answer comes. No
// Discover is pressed: bound to the wildcard, its broadcast would leave this
// machine by every interface.
TEST(AdapterDiscovery, AnUnansweredLookUpOfThisMachinesNameHoldsNothing) {
  constexpr std::uint32_t kLoopback = 0x7F000001;  // 127.0.0.1
  struct NameServer {
    std::mutex mutex;
    std::condition_variable changed;
    bool answered = false;
    std::thread::id uiThread = std::this_thread::get_id();
    bool askedOnUiThread = false;  // read once the answer is in
  };
  auto server = std::make_shared<NameServer>();
  const auto lookUp = [server]() -> std::uint32_t {
    std::unique_lock lock(server->mutex);
    // Answered at once here, so that a look-up on the user-interface thread
    // fails the test instead of hanging it.
    if (std::this_thread::get_id() == server->uiThread) {
      server->askedOnUiThread = true;
    } else {
      server->changed.wait(lock, [&] { return server->answered; });
    }
    return kLoopback;
  };
  PostWatchingPlatform platform;
  DiscoveryEndpoint endpoint{platform, lookUp};
  HostWindowState state;
  test::FakeHostWindow fake;
  AdapterDiscovery discovery{endpoint, state, fake, fake};

  discovery.StartDiscovery();
  EXPECT_TRUE(discovery.IsStarting());
  EXPECT_TRUE(fake.log.empty());
  {
    const std::lock_guard lock(server->mutex);
    EXPECT_FALSE(server->askedOnUiThread);
    server->answered = true;
  }
  server->changed.notify_all();
  platform.RunNextPost();
  EXPECT_FALSE(discovery.IsStarting());
}

}  // namespace
}  // namespace qx4
