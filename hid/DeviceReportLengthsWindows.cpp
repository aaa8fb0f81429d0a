#include "hid/DeviceReportLengths.h"

#include <windows.h>

// MinGW's HID headers declare the C functions without C linkage.
extern "C" {
#include <hidsdi.h>
}

#include <algorithm>
#include <vector>

namespace lt {

namespace {

// Whether the device puts a report ID before its input reports: Windows
// gives no descriptor, but every field it describes carries its report's ID.
bool numberedInputReports(PHIDP_PREPARSED_DATA data, const HIDP_CAPS& caps)
{
    USHORT valueCount = caps.NumberInputValueCaps;
    std::vector<HIDP_VALUE_CAPS> values(valueCount);
    if (valueCount && HidP_GetValueCaps(HidP_Input, values.data(), &valueCount, data) == HIDP_STATUS_SUCCESS
        && std::any_of(values.begin(), values.begin() + valueCount, [](const HIDP_VALUE_CAPS& v) { return v.ReportID != 0; }))
        return true;
    USHORT buttonCount = caps.NumberInputButtonCaps;
    std::vector<HIDP_BUTTON_CAPS> buttons(buttonCount);
    return buttonCount && HidP_GetButtonCaps(HidP_Input, buttons.data(), &buttonCount, data) == HIDP_STATUS_SUCCESS
        && std::any_of(buttons.begin(), buttons.begin() + buttonCount, [](const HIDP_BUTTON_CAPS& b) { return b.ReportID != 0; });
}

} // namespace

// The HID class driver parses the descriptor; its capabilities give the
// lengths, report ID byte included, as hidapi reads and writes them.
std::optional<HidReportLengths> DeviceReportLengths(const QString& path)
{
    // No access rights asked: a device another program holds still answers.
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<HidReportLengths> lengths;
    PHIDP_PREPARSED_DATA data = nullptr;
    if (HidD_GetPreparsedData(handle, &data)) {
        HIDP_CAPS caps{};
        if (HidP_GetCaps(data, &caps) == HIDP_STATUS_SUCCESS)
            lengths = HidReportLengths{caps.InputReportByteLength, caps.OutputReportByteLength, numberedInputReports(data, caps)};
        HidD_FreePreparsedData(data);
    }
    CloseHandle(handle);
    return lengths;
}

} // namespace lt
