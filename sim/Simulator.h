// qx4sim: plays the QX4LAN adapter and the curtain behind it. A TCP server for one host at a
// time (a second connection is accepted and closed at once), the discovery responder and the
// adapter's web pages, each on a thread of its own. Every public operation is thread-safe.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/ByteLog.h"
#include "sim/Curtain.h"
#include "sim/FrameReader.h"
#include "sim/HttpServer.h"
#include "sim/Options.h"
#include "sim/OutputFaults.h"
#include "sim/Scene.h"
#include "sim/SendLog.h"
#include "sim/SocketSystem.h"
#include "sim/UdpResponder.h"
#include "sim/WakePipe.h"

namespace qx4sim {

class Simulator {
 public:
  explicit Simulator(const Options& options);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Binds every enabled port and starts serving; false (see Error()) when a port cannot be
  // bound. A simulator is started once.
  bool Start();
  void Stop();
  std::string Error() const;

  std::uint16_t TcpPort() const;
  std::uint16_t HttpPort() const;  // 0 when off
  std::uint16_t UdpPort() const;   // 0 when off

  // From every host since Start, in order; the first kReceivedKept only, so that a
  // simulator left running for days does not grow.
  static constexpr std::size_t kReceivedKept = std::size_t{1} << 20;
  std::vector<std::uint8_t> ReceivedBytes() const;
  // Command frames with this letter received since Start; 'F' counts ESC 'F' requests.
  int CommandsReceived(char letter) const;
  std::array<std::uint8_t, 7> Record() const;
  void SetRecord(const std::array<std::uint8_t, 7>& record);
  std::array<std::uint8_t, 48> TeachIn() const;
  void SetTeachIn(const std::array<std::uint8_t, 48>& mask);
  std::uint8_t DipSwitches() const;
  void SetDipSwitches(std::uint8_t dip);
  // With Options::keepSent, the data messages sent since Start, as the curtain made them
  // before any fault spoiled them, in order; the first kSentKept only. Each is kept just
  // before it goes out, so the last may still be on its way or lost with a failing link.
  static constexpr std::size_t kSentKept = 100000;
  std::vector<Bytes> SentDataMessages() const;
  int Connections() const;  // accepted so far, refused and surplus ones included
  bool HostConnected() const;
  bool Configuring() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    Clock::time_point due;
    Bytes bytes;
    bool isFrame;
  };
  // The host connection being served.
  struct Link {
    explicit Link(Socket socket, const Options& options) : fd(socket), faults(options) {}
    Socket fd;
    FrameReader reader{false};
    bool escape = false;
    OutputFaults faults;
    std::deque<Pending> replies;
    Clock::time_point pauseUntil;
    Clock::time_point nextTick;
    // Ticks fall at tickOrigin + n periods exactly, so rounding and a late
    // wake-up never add up to a slower rate.
    Clock::time_point tickOrigin;
    std::int64_t ticks = 0;
    double tickPeriodNs = 0;
    bool sentAny = false;  // since the last command: the next on-change message goes out anyway
    bool lastOutput = false;
    Bytes lastMessage;
  };

  void Run();
  void Accept(Clock::time_point now);
  void Receive(Clock::time_point now);
  void HandleFrame(const Frame& frame, Clock::time_point now);
  void RequestData(Clock::time_point now);
  void Tick(Clock::time_point now);
  void Queue(Bytes bytes, bool isFrame, Clock::time_point now);
  void SendDueReplies(Clock::time_point now);
  void Transmit(const Bytes& bytes, bool isFrame);
  void CloseLink();
  // Counts a received command; true when its reply, if it has one, is to be dropped.
  bool TakeCommand(char letter, bool hasReply);
  double SecondsSinceStart() const;
  std::string RenderPage() const;

  const SocketSystem sockets_;  // first: started before any socket, released after the last
  const Options options_;
  const Scene scene_;
  mutable std::mutex mutex_;  // guards everything below up to the threads
  Curtain curtain_;
  std::vector<std::uint8_t> received_;
  std::vector<Bytes> sent_;
  std::array<int, 256> commandCounts_{};
  std::array<int, 256> dropCounts_{};
  int connections_ = 0;
  bool hostConnected_ = false;
  std::string error_;

  Clock::time_point start_;
  ByteLog log_;
  SendLog sendLog_;
  Socket listenFd_ = kNoSocket;
  std::uint16_t tcpPort_ = 0;
  std::unique_ptr<Link> link_;   // only the serving thread touches it
  Clock::time_point heldUntil_;  // --hold-closed-ms: the old connection still counts until then
  WakePipe wake_;
  std::thread thread_;
  UdpResponder udp_;
  HttpServer http_;
};

}  // namespace qx4sim
