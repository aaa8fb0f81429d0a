/*
 * Under wine host programs cannot start, so those tests skip.
 */
#include "support/HostTools.h"

namespace lt::test {

bool HostToolsRun()
{
    return false;
}

} // namespace lt::test
