#pragma once

#include "codeplug/CodeplugDiff.h"
#include "codeplug/CodeplugModel.h"

#include <QStringList>

#include <vector>

namespace lt {

// What is wrong with a value a radio cannot hold.
enum class ValueFault {
    NoReceiveFrequency, // a channel in use whose receive frequency is 0
    OutsideBands,       // values: the frequency, the V band, the U band
    NotInList,          // values: the value as stored
};

// One value a radio cannot hold, where the editors show it: a channel's field
// (its grid column), a frequency-mode side's field, or a setting ("Step_A").
struct ValueProblem {
    DifferencePlace place;
    ValueFault fault;
    QStringList values; // language-neutral texts for the message
    bool operator==(const ValueProblem&) const = default;
};

// True when hz lies within one of the two bands, limits included.
bool InBands(uint32_t hz, const BandLimits& bands);

// Every value of the codeplug that a radio cannot hold, in the order the
// window shows them: the channels in use (receive and transmit frequency
// against the band limits, tones the tone box could not have stored, list
// values outside their lists), then the frequency-mode sides A and B, then the
// settings edited by a list. A tone that is not standard but can be typed
// (88.4) is the user's choice and passes.
std::vector<ValueProblem> CheckRadioValues(const CodeplugModel& model);

} // namespace lt
