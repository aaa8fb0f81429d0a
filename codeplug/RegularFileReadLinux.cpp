#include "codeplug/RegularFileRead.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lt {

namespace {

FileRead failed(FileFault fault, QString reason = {})
{
    FileRead read;
    read.fault = fault;
    read.reason = std::move(reason);
    return read;
}

FileFault kindFault(mode_t mode)
{
    return S_ISDIR(mode) ? FileFault::Folder : FileFault::NotRegular;
}

} // namespace

FileRead ReadRegularFile(const QByteArray& systemName, qint64 maxSize)
{
    struct stat info {};
    if (::stat(systemName.constData(), &info) != 0) {
        const int reason = errno;
        return reason == ENOENT ? failed(FileFault::NotFound, qt_error_string(reason))
                                : failed(FileFault::CannotOpen, qt_error_string(reason));
    }
    if (!S_ISREG(info.st_mode))
        return failed(kindFault(info.st_mode));
    // Opened without waiting, in case the name came to stand for a FIFO after
    // the look above; what was opened is looked at once more.
    const int fd = ::open(systemName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int reason = errno;
        return failed(reason == ENOENT ? FileFault::NotFound : FileFault::CannotOpen, qt_error_string(reason));
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return failed(kindFault(info.st_mode));
    FileRead read;
    read.size = info.st_size;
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

FileRead ReadRegularFile(const QString& path, qint64 maxSize)
{
    return ReadRegularFile(QFile::encodeName(path), maxSize);
}

} // namespace lt
