// qx4ctl's history and stats: record the live data for a number of seconds,
// then write its data image or print its statistics.
#pragma once

#include <ostream>

#include "cli/CtlArguments.h"
#include "cli/CtlClient.h"
#include "cli/ExitCode.h"

namespace qx4::cli {

ExitCode History(CtlClient& c, const CtlArguments& a, std::ostream& out);
ExitCode Stats(CtlClient& c, const CtlArguments& a, std::ostream& out);

}  // namespace qx4::cli
