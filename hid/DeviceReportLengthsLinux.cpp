/*
 * Reads a hidraw node's report descriptor through ioctls and parses the report lengths from it.
 */
#include "hid/DeviceReportLengths.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <span>

namespace lt {

// hidraw hands out the report descriptor itself, which gives the lengths.
std::optional<HidReportLengths> DeviceReportLengths(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<HidReportLengths> lengths;
    int size = 0;
    hidraw_report_descriptor descriptor{};
    // The size is checked against the kernel's descriptor buffer before the second ioctl fills
    // that buffer. Any failure leaves the result empty, and the file descriptor is closed either
    // way.
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) == 0 && size > 0 && size <= HID_MAX_DESCRIPTOR_SIZE) {
        descriptor.size = static_cast<uint32_t>(size);
        if (::ioctl(fd, HIDIOCGRDESC, &descriptor) == 0)
            lengths = ParseHidReportLengths(std::span<const uint8_t>(descriptor.value, descriptor.size));
    }
    ::close(fd);
    return lengths;
}

} // namespace lt
