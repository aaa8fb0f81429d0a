#pragma once

#include <QByteArray>
#include <QString>

namespace lt {

// What stands in the way of reading a named file whole.
enum class FileFault {
    None,
    NotFound,
    Folder,
    NotRegular, // a FIFO, a device, a socket
    CannotOpen, // reason says why
    CannotRead, // reason says why
    WrongSize,  // size is the file's, for the callers that want one size
};

struct FileRead {
    FileFault fault = FileFault::None;
    QString reason;   // the system's reason for CannotOpen and CannotRead
    qint64 size = 0;  // the file's size, once it is known
    QByteArray bytes; // the whole file, unless it is larger than the limit
    explicit operator bool() const { return fault == FileFault::None; }
};

// Reads a regular file of at most maxSize bytes, named by the bytes the system
// uses for it (QFile::encodeName of a path; a command line's argument as it
// came), so a name that is not valid text still names its own file. A FIFO, a
// device or a folder is refused without being read, so nothing blocks or
// grows without end; a larger file gives its size and no bytes.
FileRead ReadRegularFile(const QByteArray& systemName, qint64 maxSize);
// The same for a path as Qt spells it: on Windows a name outside the system's
// code page has no bytes of its own, so the window reads by this one.
FileRead ReadRegularFile(const QString& path, qint64 maxSize);

} // namespace lt
