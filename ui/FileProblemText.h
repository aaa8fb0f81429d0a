#pragma once

#include "codeplug/RegularFileRead.h"

#include <QString>

namespace lt {

// Why a codeplug file was refused, in the interface language, naming the file
// as the system shows its path.
QString FileProblemText(const QString& path, const FileRead& read);

} // namespace lt
