// Counts every allocation of this binary while frames are parsed and taken.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "FrameBytes.h"
#include "link/LinkEngine.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

// Does nothing but add to an int, so that a notification brings no allocation of its own into the
// count.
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
    test::Bytes data;
    // The cast wraps modulo 256, so i = 37 gives 259, stored as 3; i = 6 gives 42, the '*' start
    // byte, as plain data.
    for (std::size_t i = 0; i < n; ++i) data.push_back(static_cast<std::uint8_t>(i * 7));
    test::AppendFrame(stream, letter, data.data(), data.size());
  };
  add('A', 49);
  add('B', 5);
  for (const char c : std::string("*K0123456789\r\x00\x11"))
    stream.push_back(static_cast<std::uint8_t>(c));
  constexpr int kFramesPerRound = 3;

  int taken = 0;
  LinkMessage m;
  test::AllocationCounter::Start();
  // 10000 / 3 + 1 is 3334 rounds, and three frames in each make 10002, just over the 10000
  // expected below.
  for (int round = 0; round < 10000 / kFramesPerRound + 1; ++round) {
    for (std::size_t at = 0; at < stream.size(); at += 260) {
      const std::size_t n = std::min<std::size_t>(260, stream.size() - at);
      engine.OnBytesReceived(stream.data() + at, static_cast<int>(n));
    }
    while (engine.NextMessage(m)) ++taken;
  }
  // In this mode each byte becomes a message besides the frames themselves, so that path is
  // counted too.
  engine.SetShortProtocol(true, false);
  engine.OnBytesReceived(stream.data(), static_cast<int>(stream.size()));
  while (engine.NextMessage(m)) ++taken;
  // Counting stops before the expectations, since a failing one builds its text on the heap.
  const long allocations = test::AllocationCounter::Stop();

  EXPECT_EQ(allocations, 0);
  EXPECT_GE(taken, 10000);
  EXPECT_GT(window.posts, 0);
}

}  // namespace
}  // namespace qx4
