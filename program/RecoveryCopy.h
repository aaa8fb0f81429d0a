#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace lt {

class CodeplugModel;

// The copy of a codeplug with unsaved changes that the program keeps while it
// runs, so that a crash loses at most the last few seconds of editing. It is a
// plain codeplug file.

// <per-user data folder>/recovery.kvf (~/.local/share/lt4402 on Linux).
QString RecoveryCopyPath();

// When the copy at path was written; nothing when there is none.
std::optional<QDateTime> RecoveryCopyTime(const QString& path);

// Writes the model's block through an atomic replace, creating the folder
// when needed. Returns an empty string on success, otherwise the reason.
QString WriteRecoveryCopy(const QString& path, const CodeplugModel& model);

// Reads the copy over the model's block; false (model untouched) unless it is
// a whole codeplug file.
bool ReadRecoveryCopy(const QString& path, CodeplugModel& model);

void RemoveRecoveryCopy(const QString& path);

// The place of one running program's recovery copy: the first of path,
// path's name with "-2", "-3" … before its extension, whose lock (the name
// with ".lock" after it) no running program holds. The lock is held while the
// slot lives, so a second program keeps its copy apart, and a copy found in
// the slot taken was left by a program that is gone.
class RecoverySlot {
public:
    explicit RecoverySlot(const QString& firstPath);
    ~RecoverySlot();
    RecoverySlot(const RecoverySlot&) = delete;
    RecoverySlot& operator=(const RecoverySlot&) = delete;

    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace lt
