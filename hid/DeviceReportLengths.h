#pragma once

#include "hid/HidReportDescriptor.h"

#include <QString>

#include <optional>

namespace lt {

// The report lengths of the device at a hidapi path, asked of the device
// itself in the platform's own way (one file per platform); nothing when it
// cannot be asked.
std::optional<HidReportLengths> DeviceReportLengths(const QString& path);

} // namespace lt
