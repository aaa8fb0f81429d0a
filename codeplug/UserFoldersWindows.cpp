#include "codeplug/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace lt {

namespace {

// The folder the variable names, as Windows sets it for every program (and
// a script or a test may set it for one), with the program's own folder in
// it; the system's known folder when the variable is missing.
QString folderIn(const char* variable, QStandardPaths::StandardLocation fallback)
{
    const QString base = qEnvironmentVariable(variable);
    if (QStandardPaths::isTestModeEnabled() || base.isEmpty())
        return QStandardPaths::writableLocation(fallback);
    return QDir(QDir::fromNativeSeparators(base)).filePath(QStringLiteral("lt4402"));
}

} // namespace

// The settings roam with the user's profile (%APPDATA%\lt4402); backups and
// the recovery copy are large and of this machine (%LOCALAPPDATA%\lt4402).
QString UserConfigFolder()
{
    return folderIn("APPDATA", QStandardPaths::AppDataLocation);
}

QString UserDataFolder()
{
    return folderIn("LOCALAPPDATA", QStandardPaths::AppLocalDataLocation);
}

} // namespace lt
