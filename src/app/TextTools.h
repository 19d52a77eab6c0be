#pragma once

class CommandLine;

// The command-line text tools: --candidates, --complete, --fix-layout,
// --fix-persian. They run on a QCoreApplication, with no display needed.
namespace TextTools {

// Runs the tool `line` asks for, printing to standard output; returns the
// exit status (2 for bad input, with one line on standard error).
int run(const CommandLine &line);

} // namespace TextTools
