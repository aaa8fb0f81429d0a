#include "codeplug/CodeplugFile.h"

#include "codeplug/CodeplugModel.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace lt {

namespace {

constexpr auto kSize = static_cast<qint64>(cp::kBlockSize);

// A short file would leave the rest of the codeplug as it was and a long one
// is something else: only a whole block is a codeplug.
FileRead wholeBlock(FileRead read)
{
    if (read && read.size != kSize) {
        read.fault = FileFault::WrongSize;
        read.bytes.clear();
    }
    return read;
}

} // namespace

FileRead ReadCodeplugFile(const QByteArray& systemName)
{
    return wholeBlock(ReadRegularFile(systemName, kSize));
}

FileRead ReadCodeplugFile(const QString& path)
{
    return wholeBlock(ReadRegularFile(path, kSize));
}

FileRead LoadCodeplugFile(const QString& path, CodeplugModel& model)
{
    FileRead read = ReadCodeplugFile(path);
    if (read)
        std::copy(read.bytes.cbegin(), read.bytes.cend(), model.block().begin());
    return read;
}

QString SaveCodeplugFile(const QString& path, const CodeplugModel& model)
{
    QSaveFile file(path);
    const auto block = model.block();
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(block.data()), static_cast<qint64>(block.size()))
               != static_cast<qint64>(block.size())
        || !file.commit())
        return file.errorString();
    return {};
}

} // namespace lt
