// qz-cli as a function, so that tests can run it in-process.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace qz::cli {

// Runs the command line (without the program name); returns the exit code:
// 0 when the tokens ran, 2 on bad usage, 1 when a file cannot be read or written.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, QTextStream* in = nullptr);

} // namespace qz::cli
