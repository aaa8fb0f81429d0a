#include "hid/DeviceAccessCommand.h"

namespace lt {

// Windows lets every user open a HID device without a driver or a rule; one
// it lists but will not open is held by another program, which no command
// of ours can end.
QString DeviceAccessCommand()
{
    return {};
}

} // namespace lt
