#include "codeplug/RegularFileRead.h"

#include "codeplug/OpenedFileRead.h"

#include <QFile>
#include <QFileInfo>

namespace lt {

// The C runtime hands a command line's arguments over in the system's ANSI
// code page, which is what Qt's file name decoding undoes.
FileRead ReadRegularFile(const QByteArray& systemName, qint64 maxSize)
{
    return ReadRegularFile(QFile::decodeName(systemName), maxSize);
}

FileRead ReadRegularFile(const QString& path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FailedRead(FileFault::Folder);
    // A device (NUL, COM1) or a pipe is no file to read.
    if (info.exists() && !info.isFile())
        return FailedRead(FileFault::NotRegular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FailedRead(info.exists() ? FileFault::CannotOpen : FileFault::NotFound, file.errorString());
    if (file.isSequential())
        return FailedRead(FileFault::NotRegular);
    return ReadOpenedFile(file, file.size(), maxSize);
}

} // namespace lt
