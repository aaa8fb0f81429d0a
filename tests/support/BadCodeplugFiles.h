#pragma once

#include "codeplug/CodeplugLayout.h"
#include "codeplug/RegularFileRead.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

namespace lt::test {

// Things a user may pick as a codeplug file that are none: each is made in a
// folder and refused by the one file check with its fault.
struct BadCodeplugFile {
    const char* name;
    FileFault fault;
    qint64 size;                                    // the size WrongSize names
    std::function<QString(const QDir& folder)> make; // returns the path
};

inline QString FileOfSize(const QDir& folder, const QString& name, qint64 size)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, '\x5A'));
    return path;
}

// A name that runs through a file, as if it were a folder: the system refuses
// to open it, whoever asks.
inline QString PathThroughAFile(const QDir& folder)
{
    return FileOfSize(folder, QStringLiteral("plain"), cp::kBlockSize) + QStringLiteral("/inside.kvf");
}

// What each system makes of names that are no regular file (a FIFO, a path
// through a file), one file per platform.
std::vector<BadCodeplugFile> PlatformBadCodeplugFiles();

inline std::vector<BadCodeplugFile> BadCodeplugFiles()
{
    constexpr auto block = static_cast<qint64>(cp::kBlockSize);
    auto sized = [](const char* name, qint64 size) {
        return BadCodeplugFile{name, FileFault::WrongSize, size,
                               [name, size](const QDir& folder) { return FileOfSize(folder, QString::fromLatin1(name) + QStringLiteral(".kvf"), size); }};
    };
    std::vector<BadCodeplugFile> files = {
        {"Missing", FileFault::NotFound, 0, [](const QDir& folder) { return folder.filePath(QStringLiteral("missing.kvf")); }},
        {"Folder", FileFault::Folder, 0,
         [](const QDir& folder) {
             folder.mkdir(QStringLiteral("folder.kvf"));
             return folder.filePath(QStringLiteral("folder.kvf"));
         }},
        sized("empty", 0),
        sized("hundred", 100),
        sized("oneShort", block - 1),
        sized("oneLong", block + 1),
        sized("double", 2 * block),
    };
    for (BadCodeplugFile& own : PlatformBadCodeplugFiles())
        files.push_back(std::move(own));
    return files;
}

} // namespace lt::test
