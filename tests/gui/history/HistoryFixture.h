// A device object on virtual time with a recorder, fed scripted beam arrays,
// and the scan history window over them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "Frames.h"
#include "device/CVirtualQX4.h"
#include "history-view/CScanHistoryWnd.h"
#include "history/ScanRecorder.h"
#include "platform/VirtualTimePlatform.h"

namespace qx4 {

class HistoryFixture : public ::testing::Test {
 protected:
  static constexpr int kPeriodMs = 10;

  HistoryFixture() { core.AttachLiveDataListener(&recorder); }
  ~HistoryFixture() override { core.AttachLiveDataListener(nullptr); }

  // A 21-beam curtain of `segments` with record bytes 2 and 3 (the measures).
  void Identify(int segments, std::uint8_t measure1 = 1, std::uint8_t measure2 = 0) {
    core.HandleMessage(test::Message('c', {static_cast<std::uint8_t>(21 * segments), 0x80, 1, 3,
                                           measure1, measure2, 0, 0, 100}));
    ASSERT_EQ(core.State().sessionState, SessionState::OnLine);
  }

  // One array with beams lo..hi (0-based, inclusive; lo > hi: none) dark, kPeriodMs later.
  void Array(int lo, int hi) {
    const DeviceState& s = core.State();
    BeamArray wire{};
    for (int k = lo; k <= hi; ++k) s.SetBeam(k, wire, true);
    test::Bytes payload(wire.begin(), wire.begin() + s.BeamBytes());
    payload.push_back(0x80);
    platform.RunFor(std::chrono::milliseconds(kPeriodMs));
    core.HandleMessage(test::Message('A', payload));
  }
  void Arrays(int count, int lo, int hi) {
    for (int i = 0; i < count; ++i) Array(lo, hi);
  }

  void MakeWindow(int width, int height) {
    window = std::make_unique<CScanHistoryWnd>(recorder, core.State());
    window->resize(width, height);
    window->move(0, 0);
    window->show();
    QApplication::processEvents();
    window->Refresh();
    QApplication::processEvents();
  }

  VirtualTimePlatform platform;
  CVirtualQX4 core{platform};
  ScanRecorder recorder{4096};
  std::unique_ptr<CScanHistoryWnd> window;
};

}  // namespace qx4
