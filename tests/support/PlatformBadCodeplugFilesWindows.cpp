#include "support/BadCodeplugFiles.h"

namespace lt::test {

// A user of Windows meets no FIFO, and a device's name (NUL, COM1) is no file
// a dialog offers. A path through a file names no file Windows can find.
std::vector<BadCodeplugFile> PlatformBadCodeplugFiles()
{
    return {
        {"ThroughAFile", FileFault::NotFound, 0, PathThroughAFile},
    };
}

} // namespace lt::test
