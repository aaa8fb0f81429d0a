/*
 * Adds the Linux cases: a FIFO named like a codeplug, refused as no regular file, and a path
 * through a plain file, which cannot be opened.
 */
#include "support/BadCodeplugFiles.h"

#include <sys/stat.h>

namespace lt::test {

std::vector<BadCodeplugFile> PlatformBadCodeplugFiles()
{
    return {
        {"Fifo", FileFault::NotRegular, 0,
         [](const QDir& folder) {
             const QString path = folder.filePath(QStringLiteral("fifo.kvf"));
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
             return path;
         }},
        {"ThroughAFile", FileFault::CannotOpen, 0, PathThroughAFile},
    };
}

} // namespace lt::test
