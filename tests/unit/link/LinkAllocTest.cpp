// Counts every allocation of this binary while frames are parsed and taken.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "link/LinkEngine.h"
#include "platform/VirtualTimePlatform.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting.load()) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace qx4 {
namespace {

class PostCounter : public LinkNotifyTarget {
 public:
  virtual ~PostCounter() = default;
  void PostLinkNotification(int) override { ++posts; }
  void PostLinkLost() override {}
  int posts = 0;
};

TEST(LinkEngineAllocation, NoneWhileTenThousandFramesAreParsedAndTaken) {
  VirtualTimePlatform platform;
  LinkEngine engine(platform);
  PostCounter window;
  engine.AttachWindow(&window);

  // Beam array, measure, ASCII reply and noise, in chunks of the worker's size.
  std::vector<std::uint8_t> stream;
  const auto add = [&](std::uint8_t letter, std::size_t n) {
    std::uint8_t sum = static_cast<std::uint8_t>(n + 1 + letter);
    stream.insert(stream.end(), {0x02, static_cast<std::uint8_t>(n + 1), letter});
    for (std::size_t i = 0; i < n; ++i) {
      stream.push_back(static_cast<std::uint8_t>(i * 7));
      sum = static_cast<std::uint8_t>(sum + i * 7);
    }
    stream.insert(stream.end(), {0x03, static_cast<std::uint8_t>(~sum)});
  };
  add('A', 49);
  add('B', 5);
  for (const char c : std::string("*K0123456789\r\x00\x11"))
    stream.push_back(static_cast<std::uint8_t>(c));
  constexpr int kFramesPerRound = 3;

  int taken = 0;
  LinkMessage m;
  counting = true;
  for (int round = 0; round < 10000 / kFramesPerRound + 1; ++round) {
    for (std::size_t at = 0; at < stream.size(); at += 260) {
      const std::size_t n = std::min<std::size_t>(260, stream.size() - at);
      engine.OnBytesReceived(stream.data() + at, static_cast<int>(n));
    }
    while (engine.NextMessage(m)) ++taken;
  }
  engine.SetShortProtocol(true, false);
  engine.OnBytesReceived(stream.data(), static_cast<int>(stream.size()));
  while (engine.NextMessage(m)) ++taken;
  counting = false;

  EXPECT_EQ(allocations.load(), 0);
  EXPECT_GE(taken, 10000);
  EXPECT_GT(window.posts, 0);
}

}  // namespace
}  // namespace qx4
