// Runs one adapter's link on a thread and an event loop of its own, so that a
// connect or a reply wait of one adapter never holds up another.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "gate/GateLog.h"
#include "gate/GateOptions.h"
#include "gate/LiveFeed.h"
#include "platform/RealTimePlatform.h"

namespace qx4::gate {

class AdapterThread {
 public:
  AdapterThread(int unit, AdapterAddress address, LiveFeed& feed, GateLog& log);
  // Stops and joins.
  ~AdapterThread();
  AdapterThread(const AdapterThread&) = delete;
  AdapterThread& operator=(const AdapterThread&) = delete;

  // Asks the link to close and report itself off line; any thread, returns at once.
  void Stop();
  // Waits until the link has closed.
  void Join();

 private:
  void Run();

  const int unit;
  const AdapterAddress address;
  LiveFeed& feed;
  GateLog& log;
  std::atomic<bool> stopping{false};
  std::mutex lock;                       // guards `platform`
  RealTimePlatform* platform = nullptr;  // while the thread runs its loop
  std::thread thread;
};

}  // namespace qx4::gate
