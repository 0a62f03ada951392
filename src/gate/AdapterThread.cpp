#include "gate/AdapterThread.h"

#include <utility>

#include "device/CVirtualQX4.h"
#include "gate/AdapterLink.h"

namespace qx4::gate {

AdapterThread::AdapterThread(int u, AdapterAddress a, LiveFeed& f, GateLog& l)
    : unit(u), address(std::move(a)), feed(f), log(l), thread([this] { Run(); }) {}

AdapterThread::~AdapterThread() {
  Stop();
  Join();
}

void AdapterThread::Stop() {
  std::lock_guard guard(lock);
  stopping.store(true);
  if (!platform) return;
  // Every wait of a command or a connect ends at once, and the loop after them.
  platform->Interrupt();
  platform->Post([p = platform] { p->Quit(); });
}

void AdapterThread::Join() {
  if (thread.joinable()) thread.join();
}

void AdapterThread::Run() {
  // The loop's thread is the one that makes it.
  RealTimePlatform loop;
  {
    CVirtualQX4 device(loop);
    AdapterLink link(loop, device, unit, address, feed, log, stopping);
    {
      std::lock_guard guard(lock);
      platform = &loop;
    }
    if (!stopping.load()) {
      link.Start();
      loop.RunUntil(RealTimePlatform::Clock::time_point::max());
    }
    link.Close("the gate stopped");
  }
  std::lock_guard guard(lock);
  platform = nullptr;
}

}  // namespace qx4::gate
