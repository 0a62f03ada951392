// Counts every allocation of this binary while the device object takes a
// stream of changing beam arrays and measures through the event loop.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Frames.h"
#include "device/CVirtualQX4.h"
#include "device/DeviceView.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

using test::Bytes;

struct CountingView : DeviceView {
  virtual ~CountingView() = default;
  void DrawStatusBox() override {}
  void DrawBeamField() override { ++drawn; }
  void ShowMeasureText(int, int) override {}
  void InvalidateDrawing() override {}
  void OnBeamCountChanged() override {}
  void OnStateReset() override {}
  int drawn = 0;
};

TEST(DeviceAllocation, NoneWhileDataMessagesAreTakenAndHandled) {
  VirtualTimePlatform platform;
  CVirtualQX4 core(platform);
  CountingView view;
  core.AttachView(&view);
  core.Link().AttachWindow(&core);
  // On line with a 105-beam curtain, remote mode, default-like record.
  core.HandleMessage(test::Message('c', {105, 0x80, 1, 3, 1, 0, 0, 0, 100}));
  ASSERT_EQ(core.State().sessionState, SessionState::OnLine);

  // Every array differs from the one before, and so does every measure.
  std::vector<Bytes> frames;
  for (int i = 0; i < 64; ++i) {
    // 15 beam bytes, state 0x80.
    Bytes beams(15, static_cast<std::uint8_t>(i));
    beams.push_back(0x80);
    frames.push_back(test::Frame('A', beams));
  }
  // 'B': code 'A', value 12, state 0x81 (literal: g++ misjudges the built one's bounds).
  const Bytes measure{0x02, 0x05, 0x42, 0x41, 0x0C, 0x00, 0x81, 0x03, 0xEA};
  const auto feedAll = [&] {
    for (const Bytes& f : frames) {
      core.Link().OnBytesReceived(f.data(), static_cast<int>(f.size()));
      platform.RunFor(std::chrono::milliseconds(1));
    }
    core.Link().OnBytesReceived(measure.data(), static_cast<int>(measure.size()));
    platform.RunFor(std::chrono::milliseconds(1));
  };
  feedAll();  // the loop's own lists reach their size
  const int drawnBefore = view.drawn;
  test::AllocationCounter::Start();
  for (int round = 0; round < 100; ++round) feedAll();
  const long allocations = test::AllocationCounter::Stop();

  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(view.drawn - drawnBefore, 100 * 65);
  core.Link().DetachWindow();
  core.AttachView(nullptr);
}

}  // namespace
}  // namespace qx4
