// qx4ctl's commands that talk to a curtain, and discover: each parses its own
// options, runs the sequences through the client and prints what it got.
#pragma once

#include <ostream>

#include "cli/CtlArguments.h"
#include "cli/CtlClient.h"
#include "cli/ExitCode.h"

namespace qx4::cli {

// How long discover takes answers unless --wait says otherwise.
inline constexpr int kDiscoverWaitMs = 2000;

ExitCode Identify(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode Watch(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode ReadConfig(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode WriteConfig(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode ReadTeachIn(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode WriteTeachIn(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode Request(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode Save(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode Load(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode Discover(CtlClient& c, const CtlArguments& a, std::ostream& out);

}  // namespace qx4::cli
