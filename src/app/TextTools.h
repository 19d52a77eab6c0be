#pragma once

// The command-line text tools: --candidates, --fix-layout, --fix-persian.
// They run on a QCoreApplication, with no display needed.
namespace TextTools {

// True when the arguments ask for a text tool; then run() does the work.
bool wanted(int argc, char **argv);
// Prints to standard output; returns the exit status (2 for bad input).
int run(int argc, char **argv);

} // namespace TextTools
