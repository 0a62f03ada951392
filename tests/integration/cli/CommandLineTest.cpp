// The executables' own command-line answers: help and version print and end
// the run, the program's also without a display.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
