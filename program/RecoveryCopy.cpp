#include "program/RecoveryCopy.h"

#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugModel.h"
#include "codeplug/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace lt {

QString RecoveryCopyPath()
{
    return QDir(UserDataFolder()).filePath(QStringLiteral("recovery.kvf"));
}

std::optional<QDateTime> RecoveryCopyTime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified();
}

QString WriteRecoveryCopy(const QString& path, const CodeplugModel& model)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    return SaveCodeplugFile(path, model);
}

bool ReadRecoveryCopy(const QString& path, CodeplugModel& model)
{
    return static_cast<bool>(LoadCodeplugFile(path, model));
}

void RemoveRecoveryCopy(const QString& path)
{
    QFile::remove(path);
}

namespace {

// More programs at once than anyone runs; past them the last slot is shared.
constexpr int kSlots = 64;

QString slotPath(const QFileInfo& first, int n)
{
    if (n == 1)
        return first.filePath();
    return first.dir().filePath(QStringLiteral("%1-%2.%3").arg(first.completeBaseName()).arg(n).arg(first.suffix()));
}

} // namespace

RecoverySlot::RecoverySlot(const QString& firstPath)
{
    const QFileInfo first(firstPath);
    QDir().mkpath(first.absolutePath());
    for (int n = 1; n <= kSlots; ++n) {
        path_ = slotPath(first, n);
        auto lock = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
        // A lock left by a program that is gone is taken over at once.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            return;
        }
        // No lock can be made here at all: the copy goes on without one.
        if (lock->error() != QLockFile::LockFailedError)
            return;
    }
}

RecoverySlot::~RecoverySlot() = default;

} // namespace lt
