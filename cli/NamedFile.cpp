/*
 * Gives a command-line file name a form for messages and turns the fault codes of ReadRegularFile
 * into one-line messages that name the file. read passes its own result through problem, so its
 * error is empty exactly when the read succeeded.
 */
#include "cli/NamedFile.h"

#include <QDir>
#include <QFile>

namespace lt {

QString NamedFile::shown() const
{
    // decodeName turns the system's bytes back into text, and native separators show backslashes
    // on Windows.
    return QDir::toNativeSeparators(QFile::decodeName(name_));
}

NamedFile::Contents NamedFile::read(qint64 maxSize) const
{
    const FileRead read = ReadRegularFile(name_, maxSize);
    // A FileRead tests true on success, so problem is only asked about a refused read; kind and
    // wanted stay blank because only WrongSize uses them.
    return {read.bytes, read.size, read ? QString() : problem(read, QString(), 0)};
}

QString NamedFile::problem(const FileRead& read, const QString& kind, qint64 wanted) const
{
    switch (read.fault) {
    case FileFault::None:
        return {};
    case FileFault::NotFound:
    case FileFault::CannotOpen:
        return QStringLiteral("cannot open %1: %2").arg(shown(), read.reason);
    case FileFault::CannotRead:
        return QStringLiteral("cannot read %1: %2").arg(shown(), read.reason);
    case FileFault::Folder:
    case FileFault::NotRegular:
        return QStringLiteral("%1 is not a regular file").arg(shown());
    case FileFault::WrongSize:
        return QStringLiteral("%1 is not a %2 file: it has %3 bytes, a %2 file %4")
            .arg(shown(), kind, QString::number(read.size), QString::number(wanted));
    }
    // Reached only by a fault value that none of the cases above returns for.
    return {};
}

} // namespace lt
