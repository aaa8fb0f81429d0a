#pragma once

#include <gtest/gtest.h>

namespace lt::test {

// Whether a test can start the build machine's own programs (poppler's PDF
// readers, git). A test of the Windows build runs under wine, which starts
// only Windows programs; one file per platform says which.
bool HostToolsRun();

} // namespace lt::test

// Skips the rest of a test that reads its result with the build machine's
// program `tool`, where no such program can be started. What the Windows build
// writes is read back by scripts/windows-round-trip instead.
#define LT_NEEDS_HOST_TOOL(tool)                                                                  \
    if (!::lt::test::HostToolsRun())                                                              \
    GTEST_SKIP() << tool << " is a program of the build machine, which this test cannot start here"
