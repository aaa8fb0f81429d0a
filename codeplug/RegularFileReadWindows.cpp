#include "codeplug/RegularFileRead.h"

#include <QFile>
#include <QFileInfo>

namespace lt {

namespace {

FileRead failed(FileFault fault, QString reason = {})
{
    FileRead read;
    read.fault = fault;
    read.reason = std::move(reason);
    return read;
}

} // namespace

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
        return failed(FileFault::Folder);
    // A device (NUL, COM1) or a pipe is no file to read.
    if (info.exists() && !info.isFile())
        return failed(FileFault::NotRegular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(info.exists() ? FileFault::CannotOpen : FileFault::NotFound, file.errorString());
    if (file.isSequential())
        return failed(FileFault::NotRegular);
    FileRead read;
    read.size = file.size();
    if (read.size > maxSize)
        return read;
    // One byte more than the limit tells a file that grew since.
    read.bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(FileFault::CannotRead, file.errorString());
    read.size = read.bytes.size();
    if (read.size > maxSize)
        read.bytes.clear();
    return read;
}

} // namespace lt
