/*
 * Runs natively, so host programs always start.
 */
#include "support/HostTools.h"

namespace lt::test {

bool HostToolsRun()
{
    return true;
}

} // namespace lt::test
