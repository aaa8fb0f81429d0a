#pragma once

#include <functional>

class QWidget;

namespace lt {

class CodeplugModel;
struct DifferencePlace;

// What stands between a codeplug write and the radio, for every window that
// starts one. A codeplug holding values a radio cannot hold is not sent: the
// values are listed, and with goTo the list offers to show the first of them.
// A write that would also set the radio's password asks first, naming the
// password, with no as the answer Return gives; a password that could not be
// typed back is refused. True when the write may go on; when it is false
// nothing has been sent.
bool ConfirmCodeplugWrite(const CodeplugModel& model, QWidget* owner,
                          const std::function<void(const DifferencePlace&)>& goTo = {});

} // namespace lt
