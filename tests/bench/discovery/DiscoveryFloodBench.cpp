// The user-interface thread under a flood of discovery datagrams: 10,000 from
// 100 senders, between network namespaces made here (root only). Reports how
// late a 10 ms timer and a posted call ran while the flood lasted.
// Run: cmake --build <build> --target bench_discovery_flood &&
//      sudo <build>/tests/bench/discovery/bench_discovery_flood
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "FakeHostWindow.h"
#include "TestNetwork.h"
#include "host/AdapterDiscovery.h"
#include "platform/RealTimePlatform.h"

namespace {

using qx4::test::TestNetwork;
using Clock = std::chrono::steady_clock;

constexpr int kSenders = 100;
constexpr int kDatagrams = 10000;

// Counts each reply before passing it on, so the benchmark can set the number of datagrams that
// reached this callback beside the number of entries listed in the window.
class CountingDiscovery : public qx4::AdapterDiscovery {
 public:
  using AdapterDiscovery::AdapterDiscovery;
  void OnDiscoveryReply(const std::uint8_t* data, int length,
                        const qx4::SocketAddress& sender) override {
    ++handed;
    AdapterDiscovery::OnDiscoveryReply(data, length, sender);
  }
  int handed = 0;
};

// A 10 ms timer that also posts a call at each expiry, and how late each ran.
class Heartbeat : public qx4::TimerClient {
 public:
  explicit Heartbeat(qx4::RealTimePlatform& loop) : platform(loop) {}
  void OnTimer(int) override {
    const auto now = Clock::now();
    // A default time point marks the first expiry, which has no predecessor to measure from. The
    // gap includes the timer's own period: 10 ms means on time, and 35 ms means about 25 ms late.
    if (last != Clock::time_point{}) worstTimerGap = std::max(worstTimerGap, now - last);
    last = now;
    // The expiry time is copied into the call, since `last` may have moved on by the time it runs.
    // The delay therefore runs from the start of this expiry to the moment the loop reaches the
    // call.
    platform.Post(
        [this, posted = now] { worstPostDelay = std::max(worstPostDelay, Clock::now() - posted); });
  }
  qx4::RealTimePlatform& platform;
  Clock::time_point last;
  Clock::duration worstTimerGap{};
  Clock::duration worstPostDelay{};
};

void BM_DiscoveryFlood(benchmark::State& state) {
  if (!TestNetwork::SkipReason().empty()) {
    state.SkipWithError(TestNetwork::SkipReason().c_str());
    return;
  }
  TestNetwork net(1);
  std::vector<std::string> senders;
  // The last octet runs from 10 to 109, one address per sender, all on the same adapter.
  for (int i = 0; i < kSenders; ++i) {
    senders.push_back("10.77.1." + std::to_string(10 + i));
    net.AddAdapterAddress(1, senders.back());
  }
  if (!net.Ok() || !TestNetwork::Enter(net.Host())) {
    state.SkipWithError("could not make the namespaces");
    return;
  }
  for (auto _ : state) {
    qx4::RealTimePlatform platform;
    qx4::DiscoveryEndpoint endpoint(platform);
    qx4::HostWindowState window;
    qx4::test::FakeHostWindow fake;
    CountingDiscovery discovery(endpoint, window, fake, fake);
    discovery.StartDiscovery();
    Heartbeat heartbeat(platform);
    platform.StartTimer(&heartbeat, 1, 10);

    // The flag ends the main thread's loop. `start` and `end` are plain variables written by the
    // flood thread, so they are read only after the join.
    std::atomic<bool> sent{false};
    Clock::time_point start;
    Clock::time_point end;
    // The flood needs its own thread: this one must keep running the platform loop whose delays
    // are being measured.
    std::thread flood([&] {
      TestNetwork::RunIn(net.Adapter(1), [&] {
        std::vector<int> sockets;
        for (const std::string& from : senders) {
          const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
          sockaddr_in a{};
          a.sin_family = AF_INET;
          ::inet_pton(AF_INET, from.c_str(), &a.sin_addr);
          ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
          // Each socket is bound to its own source address, so that the receiver sees distinct
          // senders. The port stays 0, which lets the system choose one.
          sockets.push_back(s);
        }
        sockaddr_in host{};
        host.sin_family = AF_INET;
        host.sin_port = htons(30303);
        ::inet_pton(AF_INET, TestNetwork::HostAddress(1).c_str(), &host.sin_addr);
        start = Clock::now();
        // Senders take turns: datagrams 0, 100 and 200 leave from socket 0, so each sends 100 in
        // all. The length 6 leaves out the terminating zero of the text.
        for (int i = 0; i < kDatagrams; ++i) {
          ::sendto(sockets[static_cast<std::size_t>(i % kSenders)], "QX4LAN", 6, 0,
                   reinterpret_cast<const sockaddr*>(&host), sizeof host);
        }
        end = Clock::now();
        for (int s : sockets) ::close(s);
      });
      sent = true;
    });
    while (!sent) platform.RunFor(std::chrono::milliseconds(10));
    // Half a second more of the loop, so that datagrams and posted calls still waiting when the
    // last send returned can be handled and counted.
    platform.RunFor(std::chrono::milliseconds(500));
    flood.join();
    discovery.StopDiscovery();

    using ms = std::chrono::duration<double, std::milli>;
    // Covers the send loop alone, without making and binding the sockets.
    state.counters["sent_ms"] = ms(end - start).count();
    state.counters["handed_over"] = discovery.handed;
    state.counters["listed"] = static_cast<double>(fake.items.size());
    state.counters["worst_timer_gap_ms"] = ms(heartbeat.worstTimerGap).count();
    state.counters["worst_post_delay_ms"] = ms(heartbeat.worstPostDelay).count();
  }
  TestNetwork::Leave();
}
// One iteration, because the counters are assigned and not summed: a further pass would overwrite
// the figures of the one before.
BENCHMARK(BM_DiscoveryFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
