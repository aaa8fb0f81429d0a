# cmake -DSOURCE_DIR=... -DRELEASE=1.2.3 -DOUTPUT=.../BuildVersion.cpp -P WriteBuildVersion.cmake
# Writes the version every executable reports: the release of the build files
# and, in a git checkout, the commit the build was made from. The file is
# rewritten only when that changes, so a build after a commit recompiles it
# alone.
set(description "")
if(EXISTS "${SOURCE_DIR}/.git")
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" describe --tags --always --dirty
      OUTPUT_VARIABLE description OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(description "")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [[
#include "program/BuildVersion.h"

namespace lt::build_version {
const char* const kRelease = "@RELEASE@";
const char* const kGitDescription = "@description@";
} // namespace lt::build_version
]] @ONLY)
