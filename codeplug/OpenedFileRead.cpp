#include "codeplug/OpenedFileRead.h"

#include <QFile>

namespace lt {

FileRead FailedRead(FileFault fault, QString reason)
{
    FileRead read;
    read.fault = fault;
    read.reason = std::move(reason);
    return read;
}

FileRead ReadOpenedFile(QFile& file, qint64 size, qint64 maxSize)
{
    FileRead read;
    read.size = size;
    if (read.size > maxSize)
        return read;
    // One byte more than the limit tells a file that grew since.
    read.bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return FailedRead(FileFault::CannotRead, file.errorString());
    read.size = read.bytes.size();
    if (read.size > maxSize)
        read.bytes.clear();
    return read;
}

} // namespace lt
