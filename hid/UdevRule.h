#pragma once

namespace lt {

// Where the access command puts the radio's udev rule.
inline constexpr char kUdevRulePath[] = "/etc/udev/rules.d/70-lt4402.rules";

} // namespace lt
