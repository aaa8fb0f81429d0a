#pragma once

#include <QString>

namespace lt {

// The folders of the user's own files, as each platform keeps them (one
// file per platform); tests get QStandardPaths' test folders.

// Where an installed program keeps _config.ini.
QString UserConfigFolder();

// Where read backups and the recovery copy stay, on this machine only.
QString UserDataFolder();

} // namespace lt
