/*
 * Merges and narrows HID backends, and builds the program's backends from the environment.
 * CompositeHidBackend asks each inner backend in turn, maps every listed path to the backend that
 * listed it, and sends open to that backend, so open only finds devices seen by the latest
 * enumerate. SingleDeviceBackend hands everything to one inner backend but filters enumerate and
 * open down to a single path. The factory functions choose hidapi plus one virtual backend per
 * configured address, or, for a single path, a virtual backend when the path starts with "tcp:".
 */
#include "hid/HidBackendFactory.h"

#include "hid/HidapiBackend.h"
#include "hid/VirtualHidBackend.h"

#include <algorithm>

namespace lt {

CompositeHidBackend::CompositeHidBackend(std::vector<std::unique_ptr<HidBackend>> backends, QObject* parent)
    : HidBackend(parent)
    , backends_(std::move(backends))
{
    for (const auto& backend : backends_)
        connect(backend.get(), &HidBackend::devicesChanged, this, &HidBackend::devicesChanged);
}

std::vector<HidDeviceInfo> CompositeHidBackend::enumerate()
{
    // Rebuilt on every call, so a device that has left is no longer routed anywhere; when two
    // backends list the same path, the later backend is the one that opens it.
    owners_.clear();
    std::vector<HidDeviceInfo> devices;
    for (const auto& backend : backends_) {
        for (HidDeviceInfo& info : backend->enumerate()) {
            owners_[info.path] = backend.get();
            devices.push_back(std::move(info));
        }
    }
    return devices;
}

std::unique_ptr<HidDevice> CompositeHidBackend::open(const HidDeviceInfo& info)
{
    const auto owner = owners_.find(info.path);
    // A path not listed by the last enumerate call gives nullptr without asking any backend.
    return owner == owners_.end() ? nullptr : owner->second->open(info);
}

void CompositeHidBackend::setWatching(bool on)
{
    for (const auto& backend : backends_)
        backend->setWatching(on);
}

bool CompositeHidBackend::discovering() const
{
    return std::any_of(backends_.begin(), backends_.end(), [](const auto& backend) { return backend->discovering(); });
}

// The first of the backends that has something to say.
QString CompositeHidBackend::unreachable() const
{
    for (const auto& backend : backends_)
        if (const QString why = backend->unreachable(); !why.isEmpty())
            return why;
    return {};
}

QString CompositeHidBackend::accessCommand() const
{
    for (const auto& backend : backends_)
        if (const QString command = backend->accessCommand(); !command.isEmpty())
            return command;
    return {};
}

SingleDeviceBackend::SingleDeviceBackend(std::unique_ptr<HidBackend> inner, QString path, QObject* parent)
    : HidBackend(parent)
    , inner_(std::move(inner))
    , path_(std::move(path))
{
    connect(inner_.get(), &HidBackend::devicesChanged, this, &HidBackend::devicesChanged);
}

std::vector<HidDeviceInfo> SingleDeviceBackend::enumerate()
{
    std::vector<HidDeviceInfo> devices = inner_->enumerate();
    // Keeps only the entries whose path equals path_ exactly, in the inner backend's order.
    std::erase_if(devices, [this](const HidDeviceInfo& info) { return info.path != path_; });
    return devices;
}

std::unique_ptr<HidDevice> SingleDeviceBackend::open(const HidDeviceInfo& info)
{
    return info.path == path_ ? inner_->open(info) : nullptr;
}

void SingleDeviceBackend::setWatching(bool on)
{
    inner_->setWatching(on);
}

bool SingleDeviceBackend::discovering() const
{
    return inner_->discovering();
}

QString SingleDeviceBackend::unreachable() const
{
    return inner_->unreachable();
}

QString SingleDeviceBackend::accessCommand() const
{
    return inner_->accessCommand();
}

std::vector<VirtualHidAddress> virtualHidAddresses(const QString& variable)
{
    std::vector<VirtualHidAddress> addresses;
    // Example: "a:1, ,a:1,b" yields only a:1. The blank entry trims to empty and, like "b", has no
    // colon to parse, and the second a:1 is a repeat.
    for (const QString& entry : variable.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto address = VirtualHidBackend::parseAddress(entry.trimmed());
        if (!address)
            continue;
        const bool repeated = std::any_of(addresses.begin(), addresses.end(), [&](const VirtualHidAddress& seen) {
            return seen.host == address->host && seen.port == address->port;
        });
        if (!repeated)
            addresses.push_back(*address);
    }
    return addresses;
}

std::unique_ptr<HidBackend> createProgramHidBackend(QObject* parent)
{
    std::vector<std::unique_ptr<HidBackend>> backends;
    // hidapi comes first, so attached devices are listed before virtual ones.
    backends.push_back(std::make_unique<HidapiBackend>());
    for (const VirtualHidAddress& address : virtualHidAddresses(qEnvironmentVariable(kVirtualHidVariable)))
        backends.push_back(std::make_unique<VirtualHidBackend>(address));
    return std::make_unique<CompositeHidBackend>(std::move(backends), parent);
}

std::unique_ptr<HidBackend> createSingleDeviceBackend(const QString& path, QObject* parent)
{
    const QString tcp = QStringLiteral("tcp:");
    const auto address = path.startsWith(tcp) ? VirtualHidBackend::parseAddress(path.mid(tcp.size())) : std::nullopt;
    std::unique_ptr<HidBackend> inner;
    if (address)
        inner = std::make_unique<VirtualHidBackend>(*address);
    else
        inner = std::make_unique<HidapiBackend>();
    // The narrowing path is rebuilt from the parsed address. "tcp:localhost:05000" becomes
    // "tcp:localhost:5000", the form the virtual backend lists its device under. A "tcp:" path
    // that does not parse goes to hidapi unchanged.
    return std::make_unique<SingleDeviceBackend>(std::move(inner), address ? VirtualHidBackend::pathOf(*address) : path, parent);
}

} // namespace lt
