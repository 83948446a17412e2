/*
 * Parses the command line, answers help and version itself, and passes any other command to
 * RunCliCommand.
 */
#include "CliCommands.h"
#include "CliOptions.h"

#include <iostream>

#ifndef VALDRIN_VERSION
// Used when the build defines no version.
#define VALDRIN_VERSION "0"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = valdrin::ParseCliOptions(args, error);
    if (!options) {
        std::cerr << "valdrin-cli: " << error << "\n" << valdrin::CliUsage();
        // Usage errors exit with 2, which sets them apart from the commands' 1 for failure.
        return 2;
    }
    if (options->command == "help") {
        std::cout << valdrin::CliUsage();
        return 0;
    }
    if (options->command == "version") {
        std::cout << "valdrin-cli " << VALDRIN_VERSION << "\n";
        return 0;
    }
    return valdrin::RunCliCommand(*options, std::cout, std::cerr);
}
