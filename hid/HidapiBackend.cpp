/*
 * Lists and opens attached HID devices through hidapi. Each listed device gets its report lengths
 * from DeviceReportLengths, or 65 bytes when they cannot be read. An opened device reads and
 * writes through a ThreadedHidDevice whose two callbacks wrap hid_read_timeout and hid_write on
 * the handle. While watching, a timer from the clock re-enumerates once a second and emits
 * devicesChanged when the list of paths and IDs differs from the last one seen. When hid_init
 * fails, unreachable_ is set, and enumeration and polling return empty lists from then on.
 */
#include "hid/HidapiBackend.h"

#include "hid/DeviceAccessCommand.h"
#include "hid/DeviceReportLengths.h"
#include "hid/ThreadedHidDevice.h"
#include "hid/TransferClock.h"

#include <hidapi.h>

#include <utility>

namespace lt {

namespace {

constexpr int kPollIntervalMs = 1000;

QString wideText(const wchar_t* text)
{
    // hidapi leaves a product or manufacturer string null when the device gives none; that becomes
    // an empty QString.
    return text ? QString::fromWCharArray(text) : QString();
}

// A device listed but not opened for reading and writing.
class NoAccessDevice : public HidDevice {
public:
    bool canReadWrite() const override { return false; }
    bool writeReport(const uint8_t*, std::size_t) override { return false; }
    void startReading(std::function<void(const QByteArray&)>) override {}
};

class HidapiDevice : public ThreadedHidDevice {
public:
    // hidraw leaves out the report ID of devices that do not number their
    // reports; the program always sees it first.
    HidapiDevice(hid_device* handle, uint16_t inputReportLength, bool numberedReports)
        : ThreadedHidDevice(
            [handle](uint8_t* buffer, std::size_t size, int timeoutMs) {
                return hid_read_timeout(handle, buffer, size, timeoutMs);
            },
            [handle](const uint8_t* report, std::size_t length) {
                // Success only when hidapi reports every byte of the report as written.
                return hid_write(handle, report, length) == static_cast<int>(length);
            },
            InputLength(inputReportLength, numberedReports), !numberedReports)
        , handle_(handle)
    {
    }

    ~HidapiDevice() override
    {
        // The read thread is stopped first, because its callback reads through handle_ and must
        // not use it once hid_close has run.
        stopReading();
        hid_close(handle_);
    }

private:
    // What one read gives: nothing to read for a device without input reports.
    static std::size_t InputLength(uint16_t inputReportLength, bool numberedReports)
    {
        // Example: a reported length of 65 gives 65 bytes per read for a numbered device, and 64
        // for an unnumbered one, whose report ID byte hidraw leaves out. A length of 0 or 1 holds
        // no data at all, so the result is 0.
        if (inputReportLength < 2)
            return 0;
        return numberedReports ? inputReportLength : inputReportLength - 1u;
    }

    hid_device* handle_;
};

} // namespace

HidapiBackend::HidapiBackend(QObject* parent, TransferClock* clock)
    : HidBackend(parent)
{
    // Where the system lacks a call hidapi needs (wine has no device
    // interface properties), no real device can be reached; the other
    // backends still list theirs, and the run says so once.
    if (hid_init() != 0) {
        unreachable_ = QStringLiteral("HID devices cannot be reached: %1").arg(wideText(hid_error(nullptr)));
        // The flag is shared by every instance, so a run that builds several hidapi backends warns
        // only once.
        static bool said = false;
        if (!std::exchange(said, true))
            qWarning("%s; only virtual devices are listed", qPrintable(unreachable_));
    }
    if (!clock) {
        ownClock_ = std::make_unique<QtTransferClock>();
        clock = ownClock_.get();
    }
    // The timer is only created here; it runs from setWatching(true) until setWatching(false).
    poll_ = clock->createTimer();
    poll_->onTimeout = [this] { poll(); };
}

HidapiBackend::~HidapiBackend() = default;

std::vector<HidDeviceInfo> HidapiBackend::enumerate()
{
    std::vector<HidDeviceInfo> devices;
    if (!unreachable_.isEmpty())
        return devices;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* device = list; device; device = device->next) {
        HidDeviceInfo info;
        info.path = QString::fromLocal8Bit(device->path);
        info.vendorId = device->vendor_id;
        info.productId = device->product_id;
        info.product = wideText(device->product_string);
        info.manufacturer = wideText(device->manufacturer_string);
        // DeviceReportLengths opens each path once more. When it gives nothing, both lengths fall
        // back to kDefaultReportLength.
        const auto lengths = DeviceReportLengths(info.path);
        info.inputReportLength = lengths ? lengths->input : kDefaultReportLength;
        info.outputReportLength = lengths ? lengths->output : kDefaultReportLength;
        devices.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    return devices;
}

std::unique_ptr<HidDevice> HidapiBackend::open(const HidDeviceInfo& info)
{
    hid_device* handle = hid_open_path(info.path.toLocal8Bit().constData());
    if (!handle)
        return std::make_unique<NoAccessDevice>();
    const auto lengths = DeviceReportLengths(info.path);
    // HidDeviceInfo carries no report numbering, so the lengths are read again here; when they
    // cannot be read, the device counts as unnumbered.
    return std::make_unique<HidapiDevice>(handle, info.inputReportLength, lengths && lengths->numberedReports);
}

void HidapiBackend::setWatching(bool on)
{
    if (!on) {
        poll_->stop();
        return;
    }
    if (poll_->isActive())
        return;
    // The baseline is taken when watching starts, so the first poll reports only changes made
    // since then.
    seen_ = snapshot();
    poll_->start(kPollIntervalMs);
}

QString HidapiBackend::accessCommand() const
{
    return DeviceAccessCommand();
}

std::vector<HidapiBackend::Seen> HidapiBackend::snapshot() const
{
    std::vector<Seen> devices;
    if (!unreachable_.isEmpty())
        return devices;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* device = list; device; device = device->next)
        devices.push_back({QString::fromLocal8Bit(device->path), device->vendor_id, device->product_id});
    hid_free_enumeration(list);
    return devices;
}

void HidapiBackend::poll()
{
    std::vector<Seen> now = snapshot();
    // The vectors compare element by element in enumeration order, so the same devices listed in
    // another order also count as a change.
    if (now == seen_)
        return;
    seen_ = std::move(now);
    emit devicesChanged();
}

} // namespace lt
