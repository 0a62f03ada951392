/*
 * Plays one adapter: a serving thread polls the wake pipe, the listening socket and the one host
 * connection, passes received frames to the curtain, and sends replies and periodic data messages.
 * The serving thread uses link_ without a lock; Stop touches it only after joining that thread.
 * mutex_ guards what other threads read or set, such as the curtain, the counts and the kept
 * bytes. A send can close the connection and destroy link_, so code must test link_ again after
 * anything that may transmit.
 */
#include "sim/Simulator.h"

#include <algorithm>
#include <cmath>

#include "sim/SocketUtil.h"
#include "sim/StatusPage.h"

namespace qx4sim {
namespace {

constexpr std::uint16_t kHttpFallbackPort = 8080;
// How far the stream may fall behind its schedule before it starts afresh.
constexpr auto kMaxCatchUp = std::chrono::milliseconds(20);

// The beam count overrides a requested width of 1: 273 beams get two bytes even when
// options.countBytes is 1.
int CountBytesFor(const Options& o) {
  const int beams = o.segments * Curtain::BeamsPerSegmentOf(o.family);
  return o.countBytes == 2 || beams > 255 ? 2 : 1;
}

Curtain MakeCurtain(const Options& o) {
  Curtain curtain(o.family, o.segments, CountBytesFor(o));
  curtain.SetRecord(o.record);
  curtain.SetTeachIn(o.teachIn);
  curtain.SetDipSwitches(o.dipSwitches);
  curtain.SetText(o.text);
  return curtain;
}

}  // namespace

Simulator::Simulator(const Options& options)
    : options_(options),
      scene_(options.scene, options.segments * Curtain::BeamsPerSegmentOf(options.family)),
      curtain_(MakeCurtain(options)),
      http_([this] { return RenderPage(); }) {}

Simulator::~Simulator() {
  Stop();
}

bool Simulator::Start() {
  // Set before anything else starts, because the byte log and the scene both count time from it.
  start_ = Clock::now();
  std::string error;
  // Stop comes before the lock: it waits for the web server's thread, which may itself be waiting
  // for mutex_ in RenderPage.
  const auto fail = [&](const std::string& what) {
    Stop();
    std::lock_guard lock(mutex_);
    error_ = what;
    return false;
  };
  if (!wake_.Valid()) return fail("cannot create a pipe");
  if (!options_.logFile.empty() && !log_.Open(options_.logFile, start_)) {
    return fail("cannot write " + options_.logFile);
  }
  if (!options_.sendLogFile.empty() && !sendLog_.Open(options_.sendLogFile)) {
    return fail("cannot write " + options_.sendLogFile);
  }
  listenFd_ = OpenBoundSocket(SOCK_STREAM, options_.bindAddress, options_.tcpPort, error);
  if (listenFd_ == kNoSocket) return fail("TCP " + error);
  // Asked of the socket, since the option may be 0 and the system then picks the port.
  tcpPort_ = LocalPort(listenFd_);
  if (options_.udpPort != 0) {
    const auto port =
        static_cast<std::uint16_t>(options_.udpPort == kAnyPort ? 0 : options_.udpPort);
    if (!udp_.Start(options_.bindAddress, port, error)) return fail("UDP " + error);
  }
  if (options_.httpPort != 0) {
    const auto port =
        static_cast<std::uint16_t>(options_.httpPort == kAnyPort ? 0 : options_.httpPort);
    bool started = http_.Start(options_.bindAddress, port, error);
    if (!started && options_.httpFallback) {
      // The second attempt runs only if the first fails, and error then describes the last one
      // tried.
      started = http_.Start(options_.bindAddress, kHttpFallbackPort, error) ||
                http_.Start(options_.bindAddress, 0, error);
    }
    if (!started) return fail("HTTP " + error);
  }
  // Started last, when all it uses is ready; the failure paths above therefore have no serving
  // thread to stop.
  thread_ = std::thread([this] { Run(); });
  return true;
}

// The serving thread is joined first because it uses link_ and listenFd_ without a lock. Must not
// be called from that thread, which would join itself, nor with mutex_ held, which the threads
// being waited for may need.
void Simulator::Stop() {
  if (thread_.joinable()) {
    wake_.Signal();
    thread_.join();
  }
  if (link_) CloseLink();
  CloseFd(listenFd_);
  udp_.Stop();
  http_.Stop();
}

std::string Simulator::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

std::uint16_t Simulator::TcpPort() const {
  return tcpPort_;
}
std::uint16_t Simulator::HttpPort() const {
  return http_.Port();
}
std::uint16_t Simulator::UdpPort() const {
  return udp_.Port();
}

std::vector<std::uint8_t> Simulator::ReceivedBytes() const {
  // The result is copied while the lock is held, so the caller can read it while the serving
  // thread goes on appending.
  std::lock_guard lock(mutex_);
  return received_;
}

std::array<std::uint8_t, 7> Simulator::Record() const {
  std::lock_guard lock(mutex_);
  return curtain_.Record();
}

void Simulator::SetRecord(const std::array<std::uint8_t, 7>& record) {
  std::lock_guard lock(mutex_);
  curtain_.SetRecord(record);
}

std::array<std::uint8_t, 48> Simulator::TeachIn() const {
  std::lock_guard lock(mutex_);
  return curtain_.TeachIn();
}

void Simulator::SetTeachIn(const std::array<std::uint8_t, 48>& mask) {
  std::lock_guard lock(mutex_);
  curtain_.SetTeachIn(mask);
}

std::uint8_t Simulator::DipSwitches() const {
  std::lock_guard lock(mutex_);
  return curtain_.DipSwitches();
}

void Simulator::SetDipSwitches(std::uint8_t dip) {
  std::lock_guard lock(mutex_);
  curtain_.SetDipSwitches(dip);
}

std::vector<Bytes> Simulator::SentDataMessages() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

int Simulator::Connections() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

bool Simulator::HostConnected() const {
  std::lock_guard lock(mutex_);
  return hostConnected_;
}

bool Simulator::Configuring() const {
  std::lock_guard lock(mutex_);
  return curtain_.Configuring();
}

double Simulator::SecondsSinceStart() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

std::string Simulator::RenderPage() const {
  const Beams beams = scene_.At(SecondsSinceStart());
  std::lock_guard lock(mutex_);
  return RenderStatusPage(curtain_, options_.text, beams, hostConnected_);
}

// Returns true when the reply is to be withheld. The command is counted in any case, also when
// silent. With dropLetters "C" and dropFirst 2, the first two replies to C are withheld and the
// third goes out; a command without a reply uses up none of the two.
bool Simulator::TakeCommand(char letter, bool hasReply) {
  std::lock_guard lock(mutex_);
  // Where char is signed, a letter of 0x80 or more would otherwise give a negative index.
  const auto index = static_cast<std::uint8_t>(letter);
  ++commandCounts_[index];
  if (options_.silent) return true;
  if (!hasReply) return false;
  if (options_.dropLetters.find(letter) == std::string::npos) return false;
  if (options_.dropFirst > 0 && dropCounts_[index] >= options_.dropFirst) return false;
  ++dropCounts_[index];
  return true;
}

int Simulator::CommandsReceived(char letter) const {
  std::lock_guard lock(mutex_);
  return commandCounts_[static_cast<std::uint8_t>(letter)];
}

void Simulator::Run() {
  for (;;) {
    const auto now = Clock::now();
    std::optional<std::chrono::nanoseconds> wait;
    if (link_) {
      auto deadline = link_->nextTick;
      // Looking at the front is enough: every reply gets the same delay, so the queue is in order
      // of due time.
      if (!link_->replies.empty()) deadline = std::min(deadline, link_->replies.front().due);
      wait = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now);
    }
    pollfd fds[3] = {{wake_.ReadFd(), POLLIN, 0},
                     {listenFd_, POLLIN, 0},
                     {link_ ? link_->fd : kNoSocket, POLLIN, 0}};
    if (PollSockets(fds, link_ ? 3 : 2, wait) < 0) continue;
    if ((fds[0].revents & POLLIN) != 0) return;
    // Read again because the poll may have waited; the earlier time would make due work look
    // early.
    const auto after = Clock::now();
    if ((fds[1].revents & POLLIN) != 0) Accept(after);
    // A connection accepted just above has no events in fds yet and is read in the next round.
    // Hang-up and error also go to Receive, where the failing read closes the link.
    if (link_ && (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) != 0) Receive(after);
    if (link_) SendDueReplies(after);
    // Behind by a tick or two after a late wake-up: those messages go now.
    while (link_ && after >= link_->nextTick) Tick(after);
  }
}

void Simulator::Accept(Clock::time_point now) {
  Socket fd = AcceptSocket(listenFd_);
  if (fd == kNoSocket) return;
  std::lock_guard lock(mutex_);
  ++connections_;
  // A refused host sees its connection open and then close, and it still counts in connections_.
  if (options_.refuse || link_ || now < heldUntil_) {
    CloseFd(fd);
    return;
  }
  link_ = std::make_unique<Link>(fd, options_);
  link_->pauseUntil = now;
  // Due at once, so Run calls Tick for the new link in this same round.
  link_->nextTick = now;
  hostConnected_ = true;
}

void Simulator::Receive(Clock::time_point now) {
  std::uint8_t buffer[4096];
  const long n = ReceiveSome(link_->fd, buffer, sizeof buffer);
  if (n <= 0) {
    CloseLink();
    // Only a close noticed by this read starts the hold; one caused by a fault option or a failed
    // send does not.
    heldUntil_ = now + std::chrono::milliseconds(options_.holdClosedMs);
    return;
  }
  const auto size = static_cast<std::size_t>(n);
  log_.Write(buffer, size);
  {
    std::lock_guard lock(mutex_);
    // The first kReceivedKept bytes are kept and later ones dropped. The min keeps the unsigned
    // subtraction from wrapping.
    const std::size_t room = kReceivedKept - std::min(kReceivedKept, received_.size());
    received_.insert(received_.end(), buffer, buffer + std::min(size, room));
  }
  // Handling a byte can close the link; the rest of the chunk is then dropped.
  for (std::size_t i = 0; i < size && link_; ++i) {
    const std::uint8_t b = buffer[i];
    const FrameReader::Result result = link_->reader.Push(b);
    if (result == FrameReader::Result::Frame) {
      link_->escape = false;
      HandleFrame(link_->reader.LastFrame(), now);
    } else if (result == FrameReader::Result::Raw) {
      // Worked out before escape is overwritten. ESC ESC F still counts as a request, since the
      // second ESC sets the mark again; any other byte between ESC and F clears it.
      const bool request = link_->escape && b == 'F';
      link_->escape = b == kEsc;
      if (b == kSyn) link_->pauseUntil = now + std::chrono::milliseconds(options_.wakePauseMs);
      // Last: the requested message may close the link (--close-after-bytes, --cut-frame).
      if (request) RequestData(now);
    } else {
      link_->escape = false;
    }
  }
}

// A complete frame ends the wake-up pause at once. The frame lives inside the link's reader and
// Queue may destroy the link, so nothing may use it after that call.
void Simulator::HandleFrame(const Frame& frame, Clock::time_point now) {
  link_->pauseUntil = now;
  Bytes reply;
  {
    std::lock_guard lock(mutex_);
    reply = curtain_.HandleCommand(frame);
  }
  // The command may have changed what is sent, so the on-change modes send their next message
  // without comparing.
  link_->sentAny = false;
  // TakeCommand stands first so that a command without a reply is counted too.
  if (TakeCommand(static_cast<char>(frame.letter), !reply.empty()) || reply.empty()) return;
  Queue(std::move(reply), true, now);
}

// Answers whatever the sending mode, and even while wake-up bytes pause the stream; only a
// configuration session prevents it. It leaves the last message that Tick compares with unchanged.
void Simulator::RequestData(Clock::time_point now) {
  if (TakeCommand('F', true)) return;
  const Beams beams = scene_.At(SecondsSinceStart());
  Bytes message;
  bool isFrame = false;
  {
    std::lock_guard lock(mutex_);
    if (curtain_.Configuring()) return;
    message = curtain_.DataMessage(beams);
    isFrame = !curtain_.ShortProtocolActive();
  }
  Queue(std::move(message), isFrame, now);
}

void Simulator::Tick(Clock::time_point now) {
  Link& link = *link_;
  Beams beams = scene_.At(SecondsSinceStart());
  Bytes message;
  bool isFrame = false;
  {
    std::lock_guard lock(mutex_);
    // In nanoseconds: a rate of 40 gives 25,000,000, which is 25 ms.
    const double period = options_.rate > 0 ? 1e9 / options_.rate : 1e6 * curtain_.ScanCycleMs();
    if (period != link.tickPeriodNs) {
      link.tickPeriodNs = period;
      link.tickOrigin = link.nextTick;
      link.ticks = 0;
    }
    if (now - link.nextTick > kMaxCatchUp) {  // stalled: start afresh, no burst
      link.tickOrigin = now;
      link.ticks = 0;
    }
    // The schedule moves on before any return below, also when nothing is sent; otherwise the loop
    // in Run would never end.
    ++link.ticks;
    // Counted from the origin so that rounding does not add up: at a rate of 3 the third tick
    // falls at 1,000,000,000 ns, where adding a rounded period would give 999,999,999.
    link.nextTick =
        link.tickOrigin +
        std::chrono::nanoseconds(std::llround(static_cast<double>(link.ticks) * link.tickPeriodNs));
    const bool paused = now < link.pauseUntil && !options_.noPause;
    if (options_.silent || paused || curtain_.Configuring() || !curtain_.TransmissionEnabled()) {
      return;
    }
    const int mode = curtain_.SendingMode();
    const bool output = curtain_.DigitalOutput(beams);
    message = curtain_.DataMessage(beams);
    isFrame = !curtain_.ShortProtocolActive();
    // Mode 0 sends at every tick, mode 1 when the output changes, mode 3 when the message changes.
    // Mode 2 never sends here and relies on RequestData. The comparison is with the last message
    // sent, so a change during a pause is still noticed afterwards.
    const bool send = mode == 0 || (mode == 1 && (!link.sentAny || output != link.lastOutput)) ||
                      (mode == 3 && (!link.sentAny || message != link.lastMessage));
    if (!send) return;
    link.sentAny = true;
    link.lastOutput = output;
    link.lastMessage = message;
    // Kept before it goes out: whoever has seen it arrive must find it here.
    if (options_.keepSent && sent_.size() < kSentKept) sent_.push_back(message);
  }
  Transmit(message, isFrame);
  // If Transmit closed the connection, the reference link is dangling and the message is not
  // logged.
  if (!link_) return;
  sendLog_.Sent();
}

void Simulator::Queue(Bytes bytes, bool isFrame, Clock::time_point now) {
  link_->replies.push_back(
      {now + std::chrono::milliseconds(options_.delayMs), std::move(bytes), isFrame});
  // Takes a fresh time, so with no delay the reply goes out here, after any reply queued before
  // it.
  SendDueReplies(Clock::now());
}

void Simulator::SendDueReplies(Clock::time_point now) {
  while (link_ && !link_->replies.empty() && link_->replies.front().due <= now) {
    // Taken out of the queue first, because Transmit may destroy the link and the queue with it.
    const Pending pending = std::move(link_->replies.front());
    link_->replies.pop_front();
    Transmit(pending.bytes, pending.isFrame);
  }
}

void Simulator::Transmit(const Bytes& bytes, bool isFrame) {
  const Bytes out = link_->faults.Apply(bytes, isFrame);
  if (!out.empty() && !SendAll(link_->fd, out.data(), out.size(), wake_.ReadFd())) {
    CloseLink();
    return;
  }
  // Checked after sending, so the shortened last message still goes out. A muted link yields no
  // bytes yet stays open.
  if (link_->faults.Closing()) CloseLink();
}

// Needs a link, and takes mutex_ itself, so callers must not hold it. Unsent replies and the fault
// counts go with the link; the next connection counts from zero.
void Simulator::CloseLink() {
  CloseFd(link_->fd);
  link_.reset();
  std::lock_guard lock(mutex_);
  curtain_.EndSession();
  hostConnected_ = false;
}

}  // namespace qx4sim
