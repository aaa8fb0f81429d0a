#include "program/ConfigFile.h"

#include "program/ProgramSettings.h"

#include <windows.h>

#include <array>
#include <string>

namespace lt {

void ScanSerialPorts(ProgramSettings& settings)
{
    // A port counts when the system has a device behind its name; asking the
    // name table instead of opening the port keeps DTR/RTS untouched and
    // leaves a port another program holds alone.
    settings.SerialPortList.fill(0);
    settings.SerialPortCount = 0;
    for (int n = 1; n <= 9; ++n) {
        const std::wstring name = L"COM" + std::to_wstring(n);
        std::array<wchar_t, MAX_PATH> target{};
        if (QueryDosDeviceW(name.c_str(), target.data(), static_cast<DWORD>(target.size())) == 0)
            continue;
        settings.SerialPortList[static_cast<std::size_t>(settings.SerialPortCount++)] = n;
    }
}

} // namespace lt
