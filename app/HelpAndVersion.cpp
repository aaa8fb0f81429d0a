/*
 * Scans the raw command line for a help or version switch and writes either the usage text or the
 * version line to the given stream. It works on argv alone, so it can run before any Qt
 * application object exists. The caller exits with the returned status, or goes on starting the
 * program when nothing is returned.
 */
#include "app/HelpAndVersion.h"

#include "program/ProgramVersion.h"

#include <cstring>
#include <span>

namespace lt {

namespace {

const char* const kUsage =
    "Usage: lt4402 [OPTIONS] [FILE.kvf]\n"
    "\n"
    "Reads, edits and writes the channels and settings of the LT-4402 radio.\n"
    "FILE.kvf is a codeplug file to open at start.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n"
    "Qt's own options (-platform, -style, -reverse, ...) are taken as well.\n"
    "\n"
    "Environment:\n"
    "  LT4402_VIRTUAL_HID=HOST:PORT[,HOST:PORT...]\n"
    "                 Talk to the radio emulator lt4402-emu there instead of\n"
    "                 USB radios.\n"
    "\n"
    "The command-line tool is lt4402-cli; see lt4402(1) and lt4402-cli(1).\n";

bool isOneOf(const char* argument, const char* shortForm, const char* longForm)
{
    // Exact matches only: "--help=x" or a bundled form such as "-hv" matches neither.
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, QTextStream& out)
{
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    // subspan(1) passes over argv[0], the program's own name.
    for (const char* argument : arguments.subspan(1)) {
        // Everything after "--" is an operand, so a file named "-h" placed after it is not taken
        // for a switch.
        if (std::strcmp(argument, "--") == 0)
            break;
        // The first matching switch wins and ends the scan: "-v -h" prints only the version.
        if (isOneOf(argument, "-h", "--help")) {
            out << kUsage;
            return 0;
        }
        if (isOneOf(argument, "-v", "--version")) {
            out << ProgramVersionLine() << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace lt
