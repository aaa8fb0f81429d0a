#pragma once

#include "codeplug/RadioValueCheck.h"

#include <QString>

#include <vector>

namespace lt {

// A value a radio cannot hold, as the window names it in the interface
// language: "channel 7, column RX Freq.: 966.66495 MHz is outside the bands …"
// with the grid's column headers and the options page's labels.
QString ValueProblemLine(const ValueProblem& problem);

// The problems one a line, the first 20, then how many more.
QString ValueProblemLines(const std::vector<ValueProblem>& problems);

} // namespace lt
