#pragma once

#include "codeplug/ToneTables.h"

#include <QString>

#include <cstdint>

// Whether what the user typed is exactly what was stored for it. The editors
// clamp, round and drop typed values by the radio's rules; where a typed text
// does not say the stored value, the user is told what became of it.
namespace lt {

// A decimal number of megahertz ("438.125", "438.12500", "438") whose value is
// hz. A text the conversion reads some other way (".5" as 5 MHz) says no value
// exactly.
bool TextSaysFrequency(const QString& text, uint32_t hz);

// Nothing or the tone list's "Off" for no tone, a decimal number of hertz
// ("88.5", "67") for a CTCSS tone, the code text ("D023N") for a DCS code.
bool TextSaysTone(const QString& text, const Tone& tone);

} // namespace lt
