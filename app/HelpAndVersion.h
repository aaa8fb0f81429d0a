#pragma once

#include <QTextStream>

#include <optional>

namespace lt {

// lt4402 --help and --version: answered on standard output before the
// application object exists, so they need no display and open no window.
// The exit status when the command line asks for either, else nothing.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, QTextStream& out);

} // namespace lt
