/*
 * Turns the command line into an Options value and holds the help text. ParseOptions fills a local
 * copy: one table maps each option that takes a value to a lambda, which reads the value from a
 * shared string, and a second table maps flags to the bool they set. Checks that span several
 * options run after the loop, so options may come in any order. The caller's Options is written
 * only on success; on failure it stays as it was and the error text tells why.
 */
#include "sim/Options.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#include "sim/Curtain.h"

namespace qx4sim {
namespace {

// Decimal, or hexadecimal after 0x.
bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
  // A bare "0x" is too short to count as hexadecimal; it is read as decimal, stops at the x and is
  // rejected below.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  long long value = 0;
  // from_chars skips no blanks and takes no plus sign, but does take a minus: "-5" parses here and
  // fails on the range. A number too large for long long comes back as an error, so nothing
  // overflows.
  const auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  // Comparing end with last rejects trailing characters, as in "12ms".
  if (ec != std::errc{} || end != last || first == last || value < min || value > max) return false;
  out = value;
  return true;
}

// Separators are dropped before pairing, so "01 03,64" gives three bytes and "0 1" gives one.
// Empty text succeeds with a count of 0. A bad digit fails only when its pair is reached, with
// earlier bytes already in out, so callers must discard out on failure.
bool ParseHexBytes(const std::string& text, std::uint8_t* out, std::size_t maxCount,
                   std::size_t& count) {
  std::string digits;
  for (char c : text) {
    if (c != ' ' && c != ',' && c != ':') digits.push_back(c);
  }
  // Checked before the loop, so the writes below stay within maxCount bytes.
  if (digits.size() % 2 != 0 || digits.size() / 2 > maxCount) return false;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    unsigned value = 0;
    // A pair such as "1G" parses its first digit only and leaves end one short. The target is
    // unsigned, so "-1" is no number here either.
    const auto [end, ec] = std::from_chars(digits.data() + i, digits.data() + i + 2, value, 16);
    if (ec != std::errc{} || end != digits.data() + i + 2) return false;
    out[i / 2] = static_cast<std::uint8_t>(value);
  }
  count = digits.size() / 2;
  return true;
}

}  // namespace

// The defaults and limits quoted here are plain text, not taken from Options or Curtain: whoever
// changes one there must change it here too.
std::string Usage() {
  return R"(Usage: qx4sim [options]
Plays a QX4LAN adapter and the QX4 curtain behind it.

Transport:
  --port N             TCP port of the adapter (default 36910; 0: any free port)
  --bind ADDR          local address to listen on (default: all addresses)
  --udp-port N         discovery responder port (default 30304, where the program on this
                       machine asks, since it holds 30303 itself; 30303: as a real adapter
                       on another machine; 0: off; any: a free port)
  --http-port N        web pages port (default 80, else 8080, else a free port; 0: off;
                       any: a free port). A port given here is used or the start fails.
One host connection at a time: a second connection is accepted and closed at once.

Curtain:
  --family c|q         'c': 21 beams per segment, 1..16 segments (default);
                       'q': 6 beams per segment, 1..17 segments
  --segments N         number of segments (default 11)
  --count-bytes 1|2    width of the beam count in the identification reply
                       (default: 1 when the count fits in one byte, else 2)
  --dip N              dip-switch byte, bit 7 = remote programming (default 0x80)
  --record HEX         the 7-byte configuration record (default 01 03 01 00 00 00 64)
  --teach-in HEX       TEACH-IN mask bytes, at most 48 (default: all zero)
  --text TEXT          text of the 'k' reply to 'K', at most 10 characters (default "QX4 SIM")
  --scene KIND         moving (default), still, random or flicker (random, new
                       at every data message) beams
  --rate N             data messages per second (at least 0.001), instead of one per
                       scan cycle

Faults:
  --silent             accept and read, never send anything
  --drop LETTERS       send no reply to these command letters (e.g. CG; F for ESC 'F')
  --drop-first N       with --drop: drop only the first N replies to each letter
  --delay-ms N         send replies N ms late
  --corrupt-every N    give every Nth frame sent on a connection a wrong checksum
  --close-after-bytes N  close a connection once N bytes were sent on it
  --mute-after-bytes N   send nothing more once N bytes were sent on a connection, which
                       stays open
  --garbage-after-bytes N  once N bytes were sent on a connection, send bytes that form
                       no frame in place of every message
  --cut-frame N        send the first half of the Nth frame of a connection, then close
  --no-pause           keep streaming data while the host sends wake-up bytes
  --wake-pause-ms N    how long wake-up bytes pause live data (default 500)
  --refuse             close every connection as soon as it is accepted
  --hold-closed-ms N   after the host hangs up, keep the old connection N ms: a new one is
                       accepted and closed at once meanwhile

Other:
  --adapters N         serve N adapters (up to 1000) on consecutive TCP ports from --port (with
                       --port 0 each on a free port); discovery and web pages for the first only
  --log FILE           record every received chunk: "seconds.micros HEX BYTES"
  --send-log FILE      record the monotonic time (ns) of every data message sent
  --seconds N          stop after N seconds (default: run until interrupted)
  --quiet              print nothing but errors
  --help, -h           this text
  --version            print the version

Numbers may be decimal or 0x-prefixed hexadecimal; HEX is pairs of digits, spaces allowed.
)";
}

// A repeated option overwrites the earlier one. --help and --version only set their flags; parsing
// goes on, so a bad option beside them still makes the call fail.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
  Options o;
  bool httpGiven = false;
  // Kept apart from o.segments until the loop is done, because the limit depends on --family,
  // which may come later.
  long segments = o.segments;
  std::string arg;
  // The lambdas read this string by reference; the loop must fill it before calling one.
  std::string value;

  // Here 0 means off, so "any" needs a value of its own, kAnyPort. --port uses the plain integer
  // reader instead, as its 0 already means any free port.
  const auto port = [&](int& field) {
    long long v = 0;
    if (value == "any") {
      field = kAnyPort;
      return true;
    }
    if (!ParseInteger(value, 0, 65535, v)) return false;
    field = static_cast<int>(v);
    return true;
  };
  // The cast is unchecked: min and max must lie within the type of the field.
  const auto integer = [&](long long min, long long max, auto& field) {
    long long v = 0;
    if (!ParseInteger(value, min, max, v)) return false;
    field = static_cast<std::remove_reference_t<decltype(field)>>(v);
    return true;
  };
  const auto number = [&](double& field) {
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    // strtod turns empty text into 0, hence the test for it. Written as !(v >= 0), the comparison
    // also rejects NaN, which v < 0 would let through; infinity fails the upper limit.
    if (value.empty() || *end != '\0' || !(v >= 0) || v > 1e6) return false;
    field = v;
    return true;
  };

  // An entry returns false for a bad value, which the loop turns into the error text. Some store
  // before they check, which does no harm because a failure discards o.
  const std::map<std::string, std::function<bool()>> withValue = {
      {"--port", [&] { return integer(0, 65535, o.tcpPort); }},
      {"--bind",
       [&] {
         o.bindAddress = value;
         return !value.empty();
       }},
      {"--udp-port", [&] { return port(o.udpPort); }},
      {"--http-port",
       [&] {
         httpGiven = true;
         return port(o.httpPort);
       }},
      {"--family",
       [&] {
         o.family = value.empty() ? '\0' : value[0];
         return value == "c" || value == "q";
       }},
      {"--segments", [&] { return integer(1, 17, segments); }},
      {"--count-bytes", [&] { return integer(1, 2, o.countBytes); }},
      {"--dip", [&] { return integer(0, 255, o.dipSwitches); }},
      {"--record",
       [&] {
         std::size_t n = 0;
         // The record must be complete, whereas the TEACH-IN mask below may be shorter than its
         // array.
         return ParseHexBytes(value, o.record.data(), o.record.size(), n) && n == o.record.size();
       }},
      {"--teach-in",
       [&] {
         std::size_t n = 0;
         // Bytes not given stay zero, even if an earlier --teach-in had set them.
         o.teachIn.fill(0);
         return ParseHexBytes(value, o.teachIn.data(), o.teachIn.size(), n);
       }},
      {"--text",
       [&] {
         o.text = value;
         return value.size() <= kTextSize;
       }},
      {"--scene",
       [&] {
         if (value == "moving")
           o.scene = SceneKind::Moving;
         else if (value == "still")
           o.scene = SceneKind::Still;
         else if (value == "random")
           o.scene = SceneKind::Random;
         else if (value == "flicker")
           o.scene = SceneKind::Flicker;
         else
           return false;
         return true;
       }},
      // Slower than one message in 1000 s would overflow the interval and flood instead.
      {"--rate", [&] { return number(o.rate) && (o.rate == 0 || o.rate >= 0.001); }},
      {"--drop",
       [&] {
         o.dropLetters = value;
         return true;
       }},
      {"--drop-first", [&] { return integer(1, 1000000, o.dropFirst); }},
      {"--delay-ms", [&] { return integer(0, 600000, o.delayMs); }},
      {"--corrupt-every", [&] { return integer(1, 1000000, o.corruptEvery); }},
      {"--close-after-bytes", [&] { return integer(1, 1LL << 40, o.closeAfterBytes); }},
      {"--mute-after-bytes", [&] { return integer(1, 1LL << 40, o.muteAfterBytes); }},
      {"--garbage-after-bytes", [&] { return integer(1, 1LL << 40, o.garbageAfterBytes); }},
      {"--adapters", [&] { return integer(1, 1000, o.adapters); }},
      {"--cut-frame", [&] { return integer(1, 1000000, o.cutFrame); }},
      {"--hold-closed-ms", [&] { return integer(1, 600000, o.holdClosedMs); }},
      {"--wake-pause-ms", [&] { return integer(0, 600000, o.wakePauseMs); }},
      {"--log",
       [&] {
         // An empty name is refused because an empty logFile means that no log is wanted.
         o.logFile = value;
         return !value.empty();
       }},
      {"--send-log",
       [&] {
         o.sendLogFile = value;
         return !value.empty();
       }},
      {"--seconds", [&] { return number(o.seconds); }},
  };
  // The pointers lead into o, so the table must not outlive it.
  const std::map<std::string, bool*> flags = {
      {"--silent", &o.silent}, {"--no-pause", &o.noPause}, {"--refuse", &o.refuse},
      {"--quiet", &o.quiet},   {"--help", &o.help},     {"-h", &o.help},
      {"--version", &o.version},
  };

  for (int i = 1; i < argc; ++i) {
    arg = argv[i];
    if (const auto flag = flags.find(arg); flag != flags.end()) {
      *flag->second = true;
      continue;
    }
    const auto option = withValue.find(arg);
    if (option == withValue.end()) {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    // The next argument is taken whatever it looks like: "--text --quiet" sets the text to
    // "--quiet".
    value = argv[++i];
    if (!option->second()) {
      error = "bad value for " + arg + ": " + value;
      return false;
    }
  }

  // The table lets 17 through for both families; family 'c' stops at 16 here.
  if (segments > Curtain::MaxSegmentsOf(o.family)) {
    error = "--segments: at most " + std::to_string(Curtain::MaxSegmentsOf(o.family)) +
            " for family " + std::string(1, o.family);
    return false;
  }
  o.segments = static_cast<int>(segments);
  const int beamCount = o.segments * Curtain::BeamsPerSegmentOf(o.family);
  // With family 'c', 12 segments make 252 beams and pass, 13 make 273 and fail. A countBytes of 0
  // is left for the simulator to settle.
  if (o.countBytes == 1 && beamCount > 255) {
    error = "--count-bytes 1: " + std::to_string(beamCount) + " beams do not fit in one byte";
    return false;
  }
  // Giving a port turns the fallback off even if it is the default 80.
  if (httpGiven) o.httpFallback = false;
  out = o;
  return true;
}

}  // namespace qx4sim
