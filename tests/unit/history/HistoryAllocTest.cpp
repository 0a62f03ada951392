// Recording costs no allocation once the history has wrapped: every message,
// through the device object, into the full rings.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Frames.h"
#include "device/CVirtualQX4.h"
#include "history/ScanRecorder.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {
namespace {

TEST(HistoryAllocation, NoneOnceTheRingsAreFull) {
  VirtualTimePlatform platform;
  CVirtualQX4 core(platform);
  ScanRecorder recorder(256);
  core.AttachLiveDataListener(&recorder);
  // On line with the longest curtain: 336 beams.
  core.HandleMessage(test::Message('c', {0x50, 0x01, 0x80, 1, 3, 1, 0, 0, 0, 100}));
  ASSERT_EQ(core.State().beamCount, 336);

  // Objects come and go, so that the object ring wraps as well.
  std::vector<LinkMessage> messages;
  for (int i = 0; i < 64; ++i) {
    test::Bytes beams(48, 0);
    if (i % 2 == 0) beams[static_cast<std::size_t>(i % 48)] = 0x0F;
    beams.push_back(0x80);
    messages.push_back(test::Message('A', beams));
  }
  messages.push_back(test::Message('B', {0x41, 12, 0x42, 30, 0x81}));
  const auto feedAll = [&] {
    for (const LinkMessage& m : messages) core.HandleMessage(m);
  };
  for (int round = 0; round < 8; ++round) feedAll();
  ASSERT_EQ(recorder.History().ArrayCount(), recorder.History().Capacity());

  test::AllocationCounter::Start();
  for (int round = 0; round < 100; ++round) feedAll();
  const long allocations = test::AllocationCounter::Stop();

  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(recorder.Statistics().Arrays(), 108U * 64U);
  core.AttachLiveDataListener(nullptr);
}

}  // namespace
}  // namespace qx4
