#pragma once

#include <QString>
#include <array>

namespace lt {

// Where the main window was when the program last ended: its client area in
// screen coordinates (the area it had before it was maximised, when it was)
// and whether it was maximised. Nothing is known before the first exit.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;

    bool known() const { return width > 0 && height > 0; }
    bool operator==(const WindowPlacement&) const = default;
};

// Settings kept in _config.ini. The band limits are not here: they live with
// the codeplug (CodeplugModel::bands), since a read from the radio replaces them
// and the band clamps use them; the configuration file reads and writes them
// there.
struct ProgramSettings {
    static constexpr int kGridRows = 241;
    static constexpr int kGridColumns = 13;

    int Port = 1;
    int Language = 1; // 0 English, 1 Simplified Chinese, 2 Traditional Chinese
    bool AutoSeachPort = true;
    std::array<int, kGridRows> rowHeights;
    std::array<int, kGridColumns> columnWidths{35, 80, 80, 80, 80, 70, 70, 70, 80, 85, 70, 80, 80};
    QString appName = QStringLiteral(" ");  // name texts of the current language; shown nowhere
    QString company = QStringLiteral(" ");
    WindowPlacement window;

    // Ports COM1..COM9 that could be opened at start-up; 0 when no scan ran.
    std::array<int, 9> SerialPortList{};
    int SerialPortCount = 0;

    ProgramSettings() { rowHeights.fill(20); }
};

} // namespace lt
