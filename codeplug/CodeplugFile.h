#pragma once

#include "codeplug/RegularFileRead.h"

#include <QString>

namespace lt {

class CodeplugModel;

// The codeplug file is the model's 20 092-byte block, nothing before or after.

// The one check of a codeplug file, for every command that reads one: a
// regular, readable file of exactly one block. Anything else is refused with
// its fault (WrongSize with the file's size); bytes holds the block when the
// file is taken. systemName is the file's name as the system spells it.
FileRead ReadCodeplugFile(const QByteArray& systemName);
FileRead ReadCodeplugFile(const QString& path);

// ReadCodeplugFile, then the block into the model; a refused file leaves the
// model untouched.
FileRead LoadCodeplugFile(const QString& path, CodeplugModel& model);

// Writes the whole block through an atomic replace: a failed or interrupted
// save leaves the file that was there before intact. Returns an empty string
// on success, otherwise the reason.
QString SaveCodeplugFile(const QString& path, const CodeplugModel& model);

} // namespace lt
