/*
 * Keeps the recent-file list and last folder in memory and moves them through two sections of the
 * configuration file.
 */
#include "program/RecentFiles.h"

#include "program/ConfigFile.h"

#include <QFileInfo>

namespace lt {

namespace {

constexpr const char* kFilesSection = "RecentFiles";
constexpr const char* kFoldersSection = "Folders";
const QString kFolderKey = QStringLiteral("Codeplug");

QStringList fileKeys()
{
    QStringList keys;
    for (int n = 1; n <= RecentFiles::kMax; ++n)
        keys << QStringLiteral("File%1").arg(n);
    return keys;
}

} // namespace

RecentFiles RecentFiles::Read(const QString& configPath)
{
    RecentFiles recent;
    for (const QString& file : ReadConfigSection(configPath, kFilesSection, fileKeys())) {
        // Blank keys and repeated paths are skipped, so a hand-edited file cannot put one path in
        // the list twice.
        if (!file.isEmpty() && !recent.files_.contains(file))
            recent.files_ << file;
    }
    // ReadConfigSection returns one value per key, so constFirst always has an element, empty when
    // the key is missing.
    recent.folder_ = ReadConfigSection(configPath, kFoldersSection, {kFolderKey}).constFirst();
    return recent;
}

void RecentFiles::write(const QString& configPath) const
{
    WriteConfigSection(configPath, kFilesSection, fileKeys(), files_);
    WriteConfigSection(configPath, kFoldersSection, {kFolderKey}, {folder_});
}

void RecentFiles::add(const QString& path)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // Removing first keeps the path once; the loop below then drops the oldest beyond kMax.
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kMax)
        files_.removeLast();
    folder_ = info.absolutePath();
}

bool RecentFiles::dropMissing()
{
    return files_.removeIf([](const QString& file) { return !QFileInfo(file).isFile(); }) > 0;
}

} // namespace lt
