#pragma once

#include <QString>

namespace lt {

// The command that lets this user open a radio the system lists but keeps
// from the program, in the platform's own way (one file per platform); empty
// where no command can do that.
QString DeviceAccessCommand();

} // namespace lt
