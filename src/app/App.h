#pragma once
// The cookie-cascade program: reads the command line, answers --help and --version, and runs
// the chosen mode. Bad arguments print a reason and the usage and give exit status 2.

#include <iosfwd>
#include <string>
#include <vector>

namespace cc::app {

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& program = "cookie-cascade");

}  // namespace cc::app
