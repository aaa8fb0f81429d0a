#include "codeplug/RegularFileRead.h"

#include "codeplug/OpenedFileRead.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lt {

namespace {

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
        return reason == ENOENT ? FailedRead(FileFault::NotFound, qt_error_string(reason))
                                : FailedRead(FileFault::CannotOpen, qt_error_string(reason));
    }
    if (!S_ISREG(info.st_mode))
        return FailedRead(kindFault(info.st_mode));
    // Opened without waiting, in case the name came to stand for a FIFO after
    // the look above; what was opened is looked at once more.
    const int fd = ::open(systemName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int reason = errno;
        return FailedRead(reason == ENOENT ? FileFault::NotFound : FileFault::CannotOpen, qt_error_string(reason));
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return FailedRead(kindFault(info.st_mode));
    return ReadOpenedFile(file, info.st_size, maxSize);
}

FileRead ReadRegularFile(const QString& path, qint64 maxSize)
{
    return ReadRegularFile(QFile::encodeName(path), maxSize);
}

} // namespace lt
