// qx4sim-client: connects to an adapter (or qx4sim), sends one command or nothing, and prints
// what it receives for a while.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sim/client/SimClient.h"

namespace {

// Printed for bad options as well as for --help. The defaults named here are set at the start of
// main; change both together.
const char kUsage[] = R"(Usage: qx4sim-client [options]
  --host ADDR      adapter address (default 127.0.0.1)
  --port N         adapter TCP port (default 36910)
  --command C      send the command letter C as a frame (e.g. C, D, E, G, I)
  --data HEX       data bytes of that frame (e.g. for H: 01030100000064)
  --raw HEX        send these bytes as they are (e.g. 1B46 asks for one data message)
  --seconds N      how long to print what arrives (default 3)
  --help           this text
)";

// Drops spaces before pairing, so "1B 46" and "1B46" both give the bytes 1B and 46. Bytes are
// appended to out: an option given twice joins its data, and those before a bad pair remain there
// after a failure.
bool ParseHex(const std::string& text, qx4sim::Bytes& out) {
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits.push_back(c);
  }
  if (digits.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = digits.substr(i, 2);
    const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
    // The parse must use up both characters: "1G" stops at the G and is refused.
    if (*end != '\0') return false;
    out.push_back(static_cast<std::uint8_t>(value));
  }
  return true;
}

void Print(const qx4sim::Frame& frame) {
  // An ASCII payload is printed as text, up to its first zero byte if it has one.
  if (frame.ascii) {
    std::printf("ascii  '%c' %s\n", frame.letter,
                std::string(frame.payload.begin(), frame.payload.end()).c_str());
  } else {
    std::printf("binary '%c' [%zu] %s\n", frame.letter, frame.payload.size(),
                qx4sim::FormatHex(frame.payload).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  long port = 36910;
  std::string command;
  qx4sim::Bytes data;
  qx4sim::Bytes raw;
  double seconds = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Every option but --help takes a value, so a last word without one is refused before its name
    // is looked at.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "qx4sim-client: bad option %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
    const std::string value = argv[++i];
    bool ok = true;
    if (arg == "--host")
      host = value;
    else if (arg == "--port")
      port = std::strtol(value.c_str(), nullptr, 10);
    else if (arg == "--command") {
      command = value;
      ok = value.size() == 1;
    } else if (arg == "--data")
      ok = ParseHex(value, data);
    else if (arg == "--raw")
      ok = ParseHex(value, raw);
    else if (arg == "--seconds")
      seconds = std::strtod(value.c_str(), nullptr);
    else
      ok = false;
    // The default port passes this test, so only --port can fail the range. Text that is no number
    // reads as 0 and is refused with it.
    if (!ok || port <= 0 || port > 65535) {
      std::fprintf(stderr, "qx4sim-client: bad option %s %s\n%s", arg.c_str(), value.c_str(),
                   kUsage);
      return 2;
    }
  }

  qx4sim::SimClient client;
  if (!client.Connect(host, static_cast<std::uint16_t>(port))) {
    std::fprintf(stderr, "qx4sim-client: cannot connect to %s:%ld\n", host.c_str(), port);
    return 1;
  }
  // --data has an effect only together with --command. When both are given, the frame goes out
  // before the raw bytes.
  if (!command.empty()) client.SendFrame(static_cast<std::uint8_t>(command[0]), data);
  if (!raw.empty()) client.Send(raw);

  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  std::size_t printedFrames = 0;
  std::size_t printedRaw = 0;
  int reportedDrops = 0;
  while (std::chrono::steady_clock::now() < deadline && !client.PeerClosed()) {
    // Short slices let output appear while data still arrives; the last slice may run past the
    // deadline by about 50 ms.
    client.ReceiveFor(50);
    // The client's lists only grow, so the counters mark what was already printed. Within one
    // slice frames come first, then raw bytes, then drops, whatever their order of arrival.
    for (; printedFrames < client.Frames().size(); ++printedFrames)
      Print(client.Frames()[printedFrames]);
    if (printedRaw < client.RawBytes().size()) {
      const qx4sim::Bytes& bytes = client.RawBytes();
      std::printf("raw    %s\n",
                  qx4sim::FormatHex(bytes.data() + printedRaw, bytes.size() - printedRaw).c_str());
      printedRaw = bytes.size();
    }
    for (; reportedDrops < client.DroppedFrames(); ++reportedDrops) std::printf("dropped frame\n");
    // Output to a pipe or file is buffered and would otherwise show up late.
    std::fflush(stdout);
  }
  if (client.PeerClosed()) std::printf("connection closed by the adapter\n");
  return 0;
}
