#pragma once
// What the command lines of varnok and varnok-sim share: checks of numeric options that
// explain a bad value in a sentence (not as the range of a double), and one way to end on
// a command-line error.
#include <CLI/CLI.hpp>

#include <limits>
#include <optional>
#include <string>

namespace varnok::app {

// A finite number above 0 that a float can hold: `what` names what it counts, as in
// "--dt: expected a number of seconds above 0, got "nan"".
CLI::Validator PositiveNumber(const std::string& what);

// A whole number from `min` to `max`, written in decimal.
CLI::Validator WholeNumber(long long min, long long max);

// Parses the command line. Nothing when the program should go on; otherwise the exit code
// to end with: 0 after --help, 2 after an error, which has been printed with the option's
// name and a hint to --help.
std::optional<int> ParseCommandLine(CLI::App& cli, int argc, char** argv);

}  // namespace varnok::app
