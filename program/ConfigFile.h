#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace lt {

struct ProgramSettings;
struct BandLimits;

// _config.ini: where it lives, how it is read at start-up and written at exit.

// Beside the executable when that folder is writable (a portable copy, the
// build tree); otherwise the per-user configuration folder, since an installed
// program's folder is not writable.
QString ConfigFilePath();

// The configuration file could not be written: which file, and why (the file
// system's reason, empty when there is none). what() says so in English.
class ConfigWriteError : public std::runtime_error {
public:
    ConfigWriteError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// Reads the file into settings and band limits; a missing key takes its
// built-in default, except the column widths, whose default is 0. A missing
// file gives every built-in default. Returns whether the file existed (only
// then does the port scan run).
bool ReadConfigFile(const QString& path, ProgramSettings& settings, BandLimits& bands);

// Creates the file of a first start: every key with the given values, and the
// name texts as one space. Throws ConfigWriteError when it cannot be written.
void CreateConfigFile(const QString& path, const ProgramSettings& settings, const BandLimits& bands);

// Writes Port, Language, AutoSeachPort, the grid sizes, the band limits and,
// once it is known, the main window's placement (section "window"), keeping every other key of the file (the name texts). Creates the file if it
// is missing. Throws ConfigWriteError when the file cannot be written.
void WriteConfigFile(const QString& path, const ProgramSettings& settings, const BandLimits& bands);

// The values of a section the program adds to the file, key by key (empty
// for a missing key); a missing file or section gives empty values.
QStringList ReadConfigSection(const QString& path, const char* section, const QStringList& keys);

// Replaces a section the program adds with the given keys and values (empty
// values are left out), keeping every other section and key of the file.
// Creates the file if it is missing. Throws ConfigWriteError when the file
// cannot be written.
void WriteConfigSection(const QString& path, const char* section, const QStringList& keys, const QStringList& values);

// Counts the serial ports COM1..COM9 that could be opened, without opening them
// in a way that changes their line state.
void ScanSerialPorts(ProgramSettings& settings);

} // namespace lt
