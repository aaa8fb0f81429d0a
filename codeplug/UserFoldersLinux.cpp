/*
 * Returns Qt's per-user writable application config and data folders on Linux.
 */
#include "codeplug/UserFolders.h"

#include <QStandardPaths>

namespace lt {

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace lt
