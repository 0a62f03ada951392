// The executables' own command-line answers: help and version print and end
// the run, the program's also without a display.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRun.h"

namespace {

using qx4::test::RunProgram;

struct Case {
  const char* program;
  const char* argument;
  const char* printed;  // a part of what must be printed
};

TEST(CommandLine, HelpAndVersionPrintAndEndTheRun) {
  const Case cases[] = {
      {QX4SIM_PATH, "--version", "qx4sim " QX4_VERSION "\n"},
      {QX4SIM_PATH, "-h", "Usage: qx4sim"},
      {QX4CTL_PATH, "--version", "qx4ctl " QX4_VERSION "\n"},
      {QX4CTL_PATH, "-h", "Usage: qx4ctl"},
#ifdef QX4LANHOST_PATH
      {QX4LANHOST_PATH, "--version", "QX4LANHost " QX4_VERSION "\n"},
      {QX4LANHOST_PATH, "--help", "Usage: QX4LANHost"},
      {QX4LANHOST_PATH, "-h", "Usage: QX4LANHost"},
#endif
  };
  for (const Case& c : cases) {
    // No display of any kind: a window system opened first would abort the run.
    const std::string line = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                             c.program + " " + c.argument + " 2>&1";
    const qx4::test::ProgramRun run = RunProgram(line);
    EXPECT_EQ(run.exitCode, 0) << line << "\n" << run.output;
    EXPECT_NE(run.output.find(c.printed), std::string::npos) << line << "\n" << run.output;
  }
}

// The client's README shows its help as "$ qx4ctl ..." lines, each followed by
// what it prints and a blank line: all of it must be what the client prints.
TEST(CommandLine, TheClientReadmeShowsItsOwnHelp) {
  std::ifstream file(QX4CTL_README);
  ASSERT_TRUE(file) << QX4CTL_README;
  std::ostringstream read;
  read << file.rdbuf();
  const std::string text = read.str();
  const std::string opening = "## Help\n\n```\n";
  const std::size_t start = text.find(opening);
  ASSERT_NE(start, std::string::npos);
  const std::size_t from = start + opening.size();
  const std::string block = text.substr(from, text.find("```", from) - from);

  const std::string prompt = "$ qx4ctl ";
  std::vector<std::pair<std::string, std::string>> shown;  // arguments, output
  std::size_t at = 0;
  while (at < block.size()) {
    const std::size_t end = block.find('\n', at);
    const std::string line = block.substr(at, end - at);
    at = end + 1;
    if (line.rfind(prompt, 0) == 0) {
      shown.push_back({line.substr(prompt.size()), ""});
    } else if (!shown.empty()) {
      shown.back().second += line + "\n";
    }
  }
  ASSERT_FALSE(shown.empty());
  for (auto& [arguments, output] : shown) {
    if (&output != &shown.back().second && output.ends_with("\n\n")) output.pop_back();
    const qx4::test::ProgramRun run = RunProgram(std::string(QX4CTL_PATH) + " " + arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments;
    EXPECT_EQ(run.output, output) << arguments;
  }
}

}  // namespace
