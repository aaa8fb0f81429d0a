#pragma once

#include "codeplug/CodeplugDiff.h"

#include <QString>

#include <vector>

namespace lt {

class CodeplugModel;

// A difference of two codeplugs in the words of the window: the caption of
// the control that edits the field (the grid's column header for a channel's
// field, the options page's caption for a frequency-mode side's field or a
// setting) and both values as that control shows them. A field that no
// control shows, or whose control would show both values alike, keeps its own
// name and the values of the comparison.
struct ShownDifference {
    DifferencePlace place;
    QString caption; // "TX Power", "SQL", or the field's own name
    QString first;   // as the control shows the first codeplug's value
    QString second;
    bool operator==(const ShownDifference&) const = default;
};

// The differences of first and second (as CompareCodeplugs or
// CompareRadioImages found them), one for one, in the interface language.
std::vector<ShownDifference> ShowDifferences(const std::vector<FieldDifference>& differences, const CodeplugModel& first,
                                             const CodeplugModel& second);

// Where the difference is and what the window calls it, in the interface
// language: "channel 12 TX Power", "VFO B RX Frequency", "SQL".
QString ShownName(const ShownDifference& difference);

// The list without a difference that shows as the one before it does: a
// tone's code and type differ together but show as one value.
std::vector<ShownDifference> WithoutRepeats(std::vector<ShownDifference> differences);

} // namespace lt
