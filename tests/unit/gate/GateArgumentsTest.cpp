// The command line and the configuration file of qx4gate: what is taken, what
// is refused, and that no name can reach into the topics of another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "gate/AdapterList.h"
#include "gate/GateArguments.h"
#include "gate/TopicLevel.h"

namespace qx4::gate {
namespace {

// Feeds argument lists, host names and configuration text to the gate's parsers and compares the
// resulting options or the words of the error. The helper fixes the host name to "plant-host",
// which becomes the gate id when no --id is given; a test that needs another host name calls
// GateArguments::Parse itself. Refusals are matched by a fragment of the message, so a case passes
// only if it fails for the expected reason.
std::optional<GateOptions> Parse(std::vector<std::string> args, std::string& error) {
  return GateArguments::Parse(args, "plant-host", error);
}

TEST(GateArguments, TakesAdaptersInOrderWithTheirPortsAndTheOutputs) {
  std::string error;
  // The first adapter and the broker name no port and so show the defaults, 36910 and 1883. A bare
  // number after --modbus is a port on 127.0.0.1.
  const auto o =
      Parse({"--adapter", "line1=192.168.1.50", "--adapter", "line_2=adapter-2.local:4000",
             "--mqtt", "broker.local", "--modbus", "1502", "--max-rate", "2.5", "--verbose"},
            error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(o->adapters.size(), 2u);
  EXPECT_EQ(o->adapters[0].name, "line1");
  EXPECT_EQ(o->adapters[0].host, "192.168.1.50");
  EXPECT_EQ(o->adapters[0].port, 36910);
  EXPECT_EQ(o->adapters[1].name, "line_2");
  EXPECT_EQ(o->adapters[1].host, "adapter-2.local");
  EXPECT_EQ(o->adapters[1].port, 4000);
  EXPECT_EQ(o->mqtt->host, "broker.local");
  EXPECT_EQ(o->mqtt->port, 1883);
  EXPECT_EQ(o->modbus->host, "127.0.0.1");
  EXPECT_EQ(o->modbus->port, 1502);
  EXPECT_DOUBLE_EQ(o->maxRate, 2.5);
  EXPECT_EQ(o->gateId, "plant-host");
  EXPECT_TRUE(o->verbose);
}

TEST(GateArguments, TlsChangesTheBrokersDefaultPortAndModbusTakesAnAddress) {
  std::string error;
  // Giving a CA file is enough to move the default broker port from 1883 to 8883; the broker
  // argument itself carries no port here.
  const auto o = Parse({"--adapter", "a=10.0.0.1", "--mqtt", "broker", "--mqtt-cafile",
                        "/etc/ca.pem", "--modbus", "0.0.0.0:502", "--id", "gate-7"},
                       error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mqtt->port, 8883);
  EXPECT_EQ(o->caFile, "/etc/ca.pem");
  EXPECT_EQ(o->modbus->host, "0.0.0.0");
  EXPECT_EQ(o->modbus->port, 502);
  EXPECT_EQ(o->gateId, "gate-7");
}

TEST(GateArguments, RefusesBadCommandLinesWithAReason) {
  // Most rows are complete command lines with a single fault, so nothing else can explain the
  // refusal. The last two also lack an adapter, yet expect their own reason: a missing value or an
  // unknown option is reported ahead of "no adapter". Ports 0 and 65536 lie just outside the range
  // at either end.
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } bad[] = {
      {{"--mqtt", "b"}, "no adapter"},
      {{"--adapter", "a=h"}, "nothing to serve"},
      {{"--adapter", "a=h", "--adapter", "a=g", "--mqtt", "b"}, "given twice"},
      {{"--adapter", "a/b=h", "--mqtt", "b"}, "adapter name"},
      {{"--adapter", "a+=h", "--mqtt", "b"}, "adapter name"},
      {{"--adapter", "#=h", "--mqtt", "b"}, "adapter name"},
      {{"--adapter", "=h", "--mqtt", "b"}, "adapter name"},
      {{"--adapter", "gate=h", "--mqtt", "b"}, "gate's own topic"},
      {{"--adapter", "a", "--mqtt", "b"}, "NAME=HOST"},
      {{"--adapter", "a=h:0", "--mqtt", "b"}, "port 1 to 65535"},
      {{"--adapter", "a=h:65536", "--mqtt", "b"}, "port 1 to 65535"},
      {{"--adapter", "a=h:x", "--mqtt", "b"}, "port 1 to 65535"},
      {{"--adapter", "a=h h", "--mqtt", "b"}, "HOST[:PORT]"},
      {{"--adapter", "a=-h", "--mqtt", "b"}, "HOST[:PORT]"},
      {{"--adapter", "a=h", "--mqtt", "b:"}, "--mqtt"},
      {{"--adapter", "a=h", "--modbus", "70000"}, "--modbus"},
      {{"--adapter", "a=h", "--mqtt", "b", "--max-rate", "nan"}, "--max-rate"},
      {{"--adapter", "a=h", "--mqtt", "b", "--max-rate", "-1"}, "--max-rate"},
      {{"--adapter", "a=h", "--mqtt", "b", "--id", "x/y"}, "--id"},
      {{"--adapter", "a=h", "--mqtt-cafile", "ca", "--modbus", "1"}, "need --mqtt"},
      {{"--adapter", "a=h", "--mqtt", "b", "--mqtt", "c"}, "given twice"},
      {{"--adapter"}, "needs a value"},
      {{"--password", "x"}, "unknown option"},
  };
  for (const auto& c : bad) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.args.back();
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(GateArguments, AHostNameThatIsNoTopicLevelNeedsAnId) {
  std::string error;
  // Goes past the helper, whose "plant-host" would pass as an id. The error has to point to --id,
  // because the user never typed the name that is refused.
  EXPECT_FALSE(
      GateArguments::Parse({"--adapter", "a=h", "--mqtt", "b"}, "host.example.org", error));
  EXPECT_NE(error.find("give --id"), std::string::npos) << error;
}

TEST(TopicLevel, AdmitsOnlyPlainNamesOfOneLevel) {
  for (const char* good : {"a", "Line_3", "press-12", "0"}) EXPECT_TRUE(IsTopicLevel(good)) << good;
  // One character over the limit, so the test follows kMaxNameLength if that changes.
  const std::string tooLong(kMaxNameLength + 1, 'a');
  for (const std::string& bad :
       std::vector<std::string>{"", "a/b", "+", "#", "a b", "ä", "a\nb", "$SYS", tooLong}) {
    EXPECT_FALSE(IsTopicLevel(bad)) << bad;
  }
  // The explicit length keeps the NUL and the "b" behind it. Built from the bare literal, the
  // string would end at "a", which is a good name.
  EXPECT_FALSE(IsTopicLevel(std::string("a\0b", 3)));
}

TEST(AdapterList, ReadsOneAdapterALineWithCommentsAndNamesTheBadLine) {
  std::vector<AdapterAddress> list;
  // The result holds an error message or nothing, so false means success here. The text mixes a
  // comment line, an empty line, a CR LF ending, an indented entry and a trailing comment, and
  // must still yield exactly two adapters.
  EXPECT_FALSE(ParseAdapterList("# hall 2\n\nline1=10.0.0.5\r\n  line2=10.0.0.6:4001  # spare\n",
                                "gate.conf", list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].host, "10.0.0.5");
  EXPECT_EQ(list[1].name, "line2");
  EXPECT_EQ(list[1].port, 4001);

  // Spaces around '=' belong to the name, which refuses them.
  for (const char* content : {"a=10.0.0.1\nb/c=10.0.0.2\n", "a=10.0.0.1\nb = 10.0.0.2\n"}) {
    std::vector<AdapterAddress> other;
    const auto error = ParseAdapterList(content, "gate.conf", other);
    ASSERT_TRUE(error) << content;
    EXPECT_EQ(error->rfind("gate.conf:2: ", 0), 0u) << *error;
  }
}

TEST(GateArguments, TakesTheConfigurationFilesAdaptersBeforeTheCommandLines) {
  const auto folder = test::MakeTempFolder("qx4gate-args-");
  const auto file = folder / "gate.conf";
  std::ofstream(file) << "first=10.0.0.1\nsecond=10.0.0.2:5000\n";
  std::string error;
  // --config comes after --adapter on purpose: the file's adapters still take places 0 and 1, and
  // "third" moves to place 2. The order of the options therefore does not decide the order of the
  // adapters.
  const auto o =
      Parse({"--adapter", "third=10.0.0.3", "--config", file.string(), "--mqtt", "b"}, error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(o->adapters.size(), 3u);
  EXPECT_EQ(o->adapters[0].name, "first");
  EXPECT_EQ(o->adapters[1].port, 5000);
  EXPECT_EQ(o->adapters[2].name, "third");

  EXPECT_FALSE(Parse({"--config", (folder / "missing.conf").string(), "--mqtt", "b"}, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qx4::gate
