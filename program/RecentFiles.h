#pragma once

#include <QString>
#include <QStringList>

namespace lt {

// The codeplug files last opened or saved, newest first, and the folder the
// file dialogs last used. Kept in _config.ini in a section of their own,
// [RecentFiles], keys File1 (newest) to File8, each an absolute path, and
// the folder in [Folders], key Codeplug.
class RecentFiles {
public:
    static constexpr int kMax = 8;

    // Reads both sections; a missing file gives none.
    static RecentFiles Read(const QString& configPath);
    // Writes both sections at once, leaving the rest of the file as it is.
    // Throws ConfigWriteError when the file cannot be written.
    void write(const QString& configPath) const;

    const QStringList& files() const { return files_; }
    const QString& folder() const { return folder_; }

    // The file goes to the top (once), its folder becomes the last used one.
    void add(const QString& path);
    void setFolder(const QString& folder) { folder_ = folder; }
    // Drops the files that are no longer there; true when any was.
    bool dropMissing();
    void clear() { files_.clear(); }

private:
    QStringList files_;
    QString folder_;
};

} // namespace lt
