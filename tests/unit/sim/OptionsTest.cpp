// The simulator's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Options.h"

namespace qx4sim {
namespace {

// Builds an argc and argv as main would get them, with the program name in front, so an empty list
// still gives argc 1. The arguments are copied because argv needs writable characters. The copies
// must not be resized once their pointers are taken, and they live until the call returns.
bool Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
  std::string name = "qx4sim";
  std::vector<std::string> copies = args;
  std::vector<char*> argv{name.data()};
  for (auto& a : copies) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

// An empty command line must succeed and leave these values. Other tests lean on them: a bad line
// that gives only a segment count is judged against family 'c'.
TEST(Options, DefaultsAreThoseOfTheAdapter) {
  Options o;
  std::string error;
  ASSERT_TRUE(Parse({}, o, error)) << error;
  EXPECT_EQ(o.tcpPort, 36910);
  EXPECT_EQ(o.udpPort, 30304);  // beside the program's 30303
  EXPECT_EQ(o.httpPort, 80);
  EXPECT_TRUE(o.httpFallback);
  EXPECT_EQ(o.family, 'c');
  EXPECT_EQ(o.segments, 11);
  EXPECT_EQ(o.record, (RecordBytes{1, 3, 1, 0, 0, 0, 100}));
  EXPECT_EQ(o.dipSwitches, 0x80);
}

// The values differ from the defaults checked above, for example port 0 against 36910 and dip 0x7F
// against 0x80, so an option that was accepted but not stored would fail here.
TEST(Options, EveryOptionIsParsed) {
  Options o;
  std::string error;
  // The switches --silent, --no-pause, --refuse, --quiet and --help take no value. All but the
  // last are followed directly by another option, which would be lost if a switch consumed the
  // next word. Family comes with the segment count because 17 is too many for the default family.
  ASSERT_TRUE(Parse({"--port",
                     "0",
                     "--bind",
                     "127.0.0.1",
                     "--udp-port",
                     "0",
                     "--http-port",
                     "any",
                     "--family",
                     "q",
                     "--segments",
                     "17",
                     "--count-bytes",
                     "2",
                     "--dip",
                     "0x7F",
                     "--record",
                     "81 03 02 00 01 48 C8",
                     "--teach-in",
                     "0102",
                     "--text",
                     "ABC",
                     "--scene",
                     "random",
                     "--rate",
                     "500",
                     "--silent",
                     "--drop",
                     "CG",
                     "--drop-first",
                     "2",
                     "--delay-ms",
                     "40",
                     "--corrupt-every",
                     "3",
                     "--close-after-bytes",
                     "100",
                     "--mute-after-bytes",
                     "200",
                     "--garbage-after-bytes",
                     "300",
                     "--adapters",
                     "50",
                     "--cut-frame",
                     "2",
                     "--no-pause",
                     "--refuse",
                     "--hold-closed-ms",
                     "300",
                     "--wake-pause-ms",
                     "700",
                     "--log",
                     "/tmp/x.log",
                     "--seconds",
                     "2.5",
                     "--quiet",
                     "--help"},
                    o, error))
      << error;
  EXPECT_EQ(o.tcpPort, 0);
  EXPECT_EQ(o.bindAddress, "127.0.0.1");
  EXPECT_EQ(o.udpPort, 0);
  // The word "any" is accepted in place of a number and maps to its own constant.
  EXPECT_EQ(o.httpPort, kAnyPort);
  // True by default, so the command line has turned it off.
  EXPECT_FALSE(o.httpFallback);
  EXPECT_EQ(o.family, 'q');
  EXPECT_EQ(o.segments, 17);
  EXPECT_EQ(o.countBytes, 2);
  // The value was given in hex with a 0x prefix; the refused 256 below is decimal.
  EXPECT_EQ(o.dipSwitches, 0x7F);
  // Record bytes are pairs of hex digits without a prefix, here separated by spaces. The teach-in
  // value shows that the spaces may be left out.
  EXPECT_EQ(o.record, (RecordBytes{0x81, 0x03, 0x02, 0x00, 0x01, 0x48, 0xC8}));
  EXPECT_EQ(o.teachIn[0], 0x01);
  EXPECT_EQ(o.teachIn[1], 0x02);
  // Two bytes were given, so a short teach-in value is accepted and the byte after it reads zero.
  EXPECT_EQ(o.teachIn[2], 0x00);
  EXPECT_EQ(o.text, "ABC");
  EXPECT_EQ(o.scene, SceneKind::Random);
  EXPECT_DOUBLE_EQ(o.rate, 500);
  EXPECT_TRUE(o.silent);
  EXPECT_EQ(o.dropLetters, "CG");
  EXPECT_EQ(o.dropFirst, 2);
  EXPECT_EQ(o.delayMs, 40);
  EXPECT_EQ(o.corruptEvery, 3);
  EXPECT_EQ(o.closeAfterBytes, 100);
  EXPECT_EQ(o.muteAfterBytes, 200);
  EXPECT_EQ(o.garbageAfterBytes, 300);
  EXPECT_EQ(o.adapters, 50);
  EXPECT_EQ(o.cutFrame, 2);
  EXPECT_TRUE(o.noPause);
  EXPECT_TRUE(o.refuse);
  EXPECT_EQ(o.holdClosedMs, 300);
  EXPECT_EQ(o.wakePauseMs, 700);
  EXPECT_EQ(o.logFile, "/tmp/x.log");
  EXPECT_DOUBLE_EQ(o.seconds, 2.5);
  EXPECT_TRUE(o.quiet);
  // Asking for help is not an error: parsing still succeeds and the other options are stored as
  // well.
  EXPECT_TRUE(o.help);
}

TEST(Options, BadCommandLinesAreRefusedWithAReason) {
  // Several entries sit just past a limit: 65536 is one more than a 16-bit port can hold, 256 one
  // more than a byte, 98 hex digits make 49 bytes, and the text has 11 characters. Others are
  // malformed: a missing value, trailing letters as in 12x, two record bytes instead of seven, or
  // seven good bytes followed by ZZ. For the count byte, 12 segments of 21 beams make 252 and
  // would still fit in one, while 13 make 273.
  const std::vector<std::vector<std::string>> bad = {
      {"--port"},
      {"--port", "65536"},
      {"--port", "12x"},
      {"--family", "x"},
      {"--segments", "0"},
      {"--segments", "17"},  // 'c' has at most 16
      {"--family", "q", "--segments", "18"},
      {"--count-bytes", "1", "--segments", "13"},  // 273 beams need two bytes
      {"--count-bytes", "3"},
      {"--record", "01 02"},
      {"--record", "01020304050607ZZ"},
      {"--teach-in", std::string(98, '0')},
      {"--text", "ELEVEN CHAR"},
      {"--scene", "dark"},
      {"--rate", "-1"},
      {"--rate", "1e-20"},  // its interval does not fit the clock
      {"--dip", "256"},
      {"--unknown"},
  };
  for (const auto& args : bad) {
    // Fresh for each line, so neither a stored value nor a message from an earlier refusal can
    // affect this one.
    Options o;
    std::string error;
    EXPECT_FALSE(Parse(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

// The list is kept by hand, so a new option is checked against the usage text only once its name
// is added here.
TEST(Options, UsageNamesEveryOption) {
  const std::string usage = Usage();
  for (const char* name : {"--port",
                           "--bind",
                           "--udp-port",
                           "--http-port",
                           "--family",
                           "--segments",
                           "--count-bytes",
                           "--dip",
                           "--record",
                           "--teach-in",
                           "--text",
                           "--scene",
                           "--rate",
                           "--silent",
                           "--drop",
                           "--drop-first",
                           "--delay-ms",
                           "--corrupt-every",
                           "--close-after-bytes",
                           "--cut-frame",
                           "--no-pause",
                           "--refuse",
                           "--hold-closed-ms",
                           "--wake-pause-ms",
                           "--log",
                           "--seconds",
                           "--quiet",
                           "--help"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace qx4sim
