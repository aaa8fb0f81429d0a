#pragma once

#include "ui/AppLang.h"

#include <QString>

namespace lt {

// The texts of the update (download) dialog and its runs: the Simplified
// Chinese ones are the dialog's established texts, the English and
// Traditional Chinese ones show when those languages are chosen.
enum class UpdateText {
    Title,
    ChooseFile,
    FileCode,
    UpdateFont,
    UpdateMcu,
    FileFilter, // in the program's "Description|*.ext;*.ext" form
    FileError,
    SumError,
    Download,   // title of the transfer dialog of a download
    kCount
};

const TextTable& UpdateTextTable();

// The text in the current interface language, ready for a widget.
inline QString UpdateTextOf(UpdateText text)
{
    return AppLang().Text(UpdateTextTable(), static_cast<int>(text));
}

} // namespace lt
