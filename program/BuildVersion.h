#pragma once

namespace lt::build_version {

// Written by the build (cmake/WriteBuildVersion.cmake): the release named in
// the build files, and the git description of the checkout the build was made
// from (empty when it was made from anything else).
extern const char* const kRelease;
extern const char* const kGitDescription;

} // namespace lt::build_version
