#pragma once

#include "ui/AppLang.h"

#include <QString>

namespace lt {

// The buttons of the customer-ID dialog: the Simplified Chinese captions are
// the dialog's established ones, the English and Traditional Chinese ones show
// when those languages are chosen. Its title reads the same in every language.
enum class CustomerIdText { Write, Read, kCount };

const TextTable& CustomerIdTextTable();

// The caption in the current interface language, ready for a widget.
inline QString CustomerIdTextOf(CustomerIdText text)
{
    return AppLang().Text(CustomerIdTextTable(), static_cast<int>(text));
}

} // namespace lt
