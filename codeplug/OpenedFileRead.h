#pragma once

#include "codeplug/RegularFileRead.h"

class QFile;

namespace lt {

// The parts of ReadRegularFile every platform's file shares.

// A refused read, with the system's reason where there is one.
FileRead FailedRead(FileFault fault, QString reason = {});

// The rest of a read once the file is open and known to be a regular file of
// size bytes: the whole file, or only its size when it is over maxSize.
FileRead ReadOpenedFile(QFile& file, qint64 size, qint64 maxSize);

} // namespace lt
