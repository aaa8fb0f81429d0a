#pragma once

#include <QString>

namespace lt {

// The version the program, the command-line tool and the emulator report:
// "1.0.0", or "1.0.0 (git 1a2b3c4)" when built from a git checkout, so a
// report from a development build names the commit.
QString ProgramVersion();

// What --version prints: "lt4402 " and the version.
QString ProgramVersionLine();

} // namespace lt
