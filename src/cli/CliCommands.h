#pragma once

#include "CliOptions.h"

#include <ostream>

namespace valdrin {

// Runs one command; returns the exit code (0 success, 1 failure). Reasons go
// to `err` as one line.
int RunCliCommand(const TCliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace valdrin
