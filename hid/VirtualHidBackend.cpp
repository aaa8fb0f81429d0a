/*
 * Makes a radio emulator reachable over TCP look like one HID device. While watched, the backend
 * connects and retries once a second while unconnected. The first newline-ended JSON line
 * introduces the device, and only then is it listed; after that, incoming bytes are cut into input
 * reports of the introduced length and handed to the one current reader. Device objects keep a
 * reference to the backend, a shared alive flag and the connection number they were opened on, so
 * a device from an earlier connection or a destroyed backend stops working. Errors, disconnection
 * and the end of watching drop the device and emit devicesChanged.
 */
#include "hid/VirtualHidBackend.h"

#include "hid/TransferClock.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>

namespace lt {

namespace {

constexpr int kRetryIntervalMs = 1000;
constexpr qsizetype kMaxIntroductionLength = 4096;
constexpr int kMinReportLength = 2;
constexpr int kMaxReportLength = 1024;

// Example: 65 gives 65, while 65.5, the string "65", a missing key or a value outside [min, max]
// give nullopt.
std::optional<uint16_t> jsonNumber(const QJsonObject& object, const char* key, int min, int max)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range first: a double beyond int's range cannot be converted to one.
    if (number < min || number > max || number != std::trunc(number))
        return std::nullopt;
    // Every caller's range lies within 0..0xFFFF, so the checked whole number fits uint16_t.
    return static_cast<uint16_t>(number);
}

} // namespace

// A Device owns its Reader through a shared_ptr and the backend keeps only a weak_ptr, so once
// that Device is destroyed, reports are no longer delivered to its callback.
struct VirtualHidBackend::Reader {
    std::function<void(const QByteArray&)> onReport;
};

class VirtualHidBackend::Device : public HidDevice {
public:
    Device(VirtualHidBackend& backend, uint64_t connection)
        : backend_(backend)
        , alive_(backend.alive_)
        , connection_(connection)
    {
    }

    bool canReadWrite() const override { return true; }

    bool writeReport(const uint8_t* report, std::size_t length) override
    {
        if (!current())
            return false;
        QByteArray bytes(reinterpret_cast<const char*>(report), static_cast<qsizetype>(length));
        // Padded with zero bytes, or cut, to the introduced output length, because each report
        // travels as exactly that many bytes.
        bytes.resize(backend_.device_->outputReportLength, '\0');
        if (backend_.socket_.write(bytes) != bytes.size())
            return false;
        // Sends the bytes now instead of waiting for the event loop.
        backend_.socket_.flush();
        return true;
    }

    void startReading(std::function<void(const QByteArray&)> onReport) override
    {
        // A second call, even with another callback, is ignored.
        if (reader_ || !current())
            return;
        reader_ = std::make_shared<Reader>(Reader{std::move(onReport)});
        // The backend holds one reader, so whichever Device starts reading last receives the
        // reports.
        backend_.reader_ = reader_;
    }

private:
    // alive_ is tested first: once the backend is destroyed, backend_ must not be touched, and the
    // shared flag outlives it. A new introduction changes connection_, so a Device from an earlier
    // connection fails this test.
    bool current() const { return *alive_ && backend_.device_ && backend_.connection_ == connection_; }

    VirtualHidBackend& backend_;
    std::shared_ptr<bool> alive_;
    uint64_t connection_;
    std::shared_ptr<Reader> reader_;
};

VirtualHidBackend::VirtualHidBackend(VirtualHidAddress address, QObject* parent, TransferClock* clock)
    : HidBackend(parent)
    , address_(std::move(address))
    , path_(pathOf(address_))
    , alive_(std::make_shared<bool>(true))
{
    if (!clock) {
        ownClock_ = std::make_unique<QtTransferClock>();
        clock = ownClock_.get();
    }
    retry_ = clock->createTimer();
    // Only an unconnected socket is retried, so a connection attempt or an introduction already
    // under way is left alone.
    retry_->onTimeout = [this] {
        if (socket_.state() == QAbstractSocket::UnconnectedState)
            connectToEmulator();
    };

    connect(&socket_, &QTcpSocket::readyRead, this, &VirtualHidBackend::readIncoming);
    connect(&socket_, &QTcpSocket::disconnected, this, &VirtualHidBackend::dropConnection);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &VirtualHidBackend::connectionFailed);
}

VirtualHidBackend::~VirtualHidBackend()
{
    *alive_ = false;
    // Signals are cut before the abort, so no slot of this backend runs and no devicesChanged is
    // emitted during destruction.
    socket_.disconnect(this);
    socket_.abort();
}

std::optional<VirtualHidAddress> VirtualHidBackend::parseAddress(const QString& hostPort)
{
    // The last colon separates the port, so a host that holds colons keeps them: "::1:5000" gives
    // host "::1". No colon, or a colon first and so an empty host, is rejected.
    const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const uint port = hostPort.mid(colon + 1).toUInt(&ok);
    // An empty or non-numeric port such as "host:" fails toUInt; 0 and values above 65535 are
    // rejected too.
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    return VirtualHidAddress{hostPort.left(colon), static_cast<quint16>(port)};
}

QString VirtualHidBackend::pathOf(const VirtualHidAddress& address)
{
    return QStringLiteral("tcp:%1:%2").arg(address.host).arg(address.port);
}

bool VirtualHidBackend::discovering() const
{
    // True while a connection is being made or stands but its introduction has not yet arrived.
    return !device_ && socket_.state() != QAbstractSocket::UnconnectedState;
}

std::vector<HidDeviceInfo> VirtualHidBackend::enumerate()
{
    if (!device_)
        return {};
    return {*device_};
}

std::unique_ptr<HidDevice> VirtualHidBackend::open(const HidDeviceInfo& info)
{
    if (!device_ || info.path != path_)
        return nullptr;
    // The Device is tied to the current connection number; after a reconnect it goes quiet.
    return std::make_unique<Device>(*this, connection_);
}

void VirtualHidBackend::setWatching(bool on)
{
    if (!on) {
        retry_->stop();
        // Not watching means no connection, so a listed virtual device disappears here.
        dropConnection();
        return;
    }
    if (retry_->isActive())
        return;
    retry_->start(kRetryIntervalMs);
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        connectToEmulator();
}

void VirtualHidBackend::connectToEmulator()
{
    // Bytes left from an earlier connection must not be read as this one's introduction.
    incoming_.clear();
    socket_.connectToHost(address_.host, address_.port);
}

void VirtualHidBackend::readIncoming()
{
    incoming_ += socket_.readAll();
    if (!device_) {
        if (!readIntroduction())
            return;
        emit devicesChanged();
    }
    // Example: with an input length of 65 and 150 bytes buffered, two reports are delivered and 20
    // bytes wait for the next readyRead.
    const int length = device_->inputReportLength;
    while (device_ && incoming_.size() >= length) {
        const QByteArray report = incoming_.left(length);
        incoming_.remove(0, length);
        // Reports for a device nobody reads are lost, as on the wire.
        if (const std::shared_ptr<Reader> reader = reader_.lock())
            reader->onReport(report);
    }
}

bool VirtualHidBackend::readIntroduction()
{
    const qsizetype end = incoming_.indexOf('\n');
    if (end < 0) {
        // Without a newline within 4096 bytes, the peer is not taken as an emulator and the
        // connection is aborted.
        if (incoming_.size() > kMaxIntroductionLength)
            socket_.abort();
        return false;
    }
    // Text that is not a JSON object gives an empty object, whose missing numbers lead to the
    // abort below.
    const QJsonObject object = QJsonDocument::fromJson(incoming_.left(end)).object();
    incoming_.remove(0, end + 1);

    const auto vendorId = jsonNumber(object, "vendor_id", 0, 0xFFFF);
    const auto productId = jsonNumber(object, "product_id", 0, 0xFFFF);
    const auto inputLength = jsonNumber(object, "input_report_length", kMinReportLength, kMaxReportLength);
    const auto outputLength = jsonNumber(object, "output_report_length", kMinReportLength, kMaxReportLength);
    if (!vendorId || !productId || !inputLength || !outputLength) {
        socket_.abort();
        return false;
    }

    HidDeviceInfo info;
    info.path = path_;
    info.vendorId = *vendorId;
    info.productId = *productId;
    info.product = object.value(QLatin1String("product")).toString();
    info.manufacturer = object.value(QLatin1String("manufacturer")).toString();
    info.inputReportLength = *inputLength;
    info.outputReportLength = *outputLength;
    device_ = info;
    unreachable_.clear();
    // Each introduction is a new connection number, which quiets Devices opened on earlier ones.
    ++connection_;
    return true;
}

void VirtualHidBackend::connectionFailed(QAbstractSocket::SocketError error)
{
    // A device that was there and left is no address nobody answers at.
    if (!device_) {
        // A refused connection means nothing listens at the address; every other error is reported
        // as the address not being reachable.
        unreachable_ = error == QAbstractSocket::ConnectionRefusedError
            ? QStringLiteral("nothing is listening at %1 (%2)").arg(path_, socket_.errorString())
            : QStringLiteral("%1 cannot be reached (%2)").arg(path_, socket_.errorString());
    }
    dropConnection();
}

void VirtualHidBackend::dropConnection()
{
    incoming_.clear();
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.abort();
    // Without an introduced device the listed devices did not change, so nothing is emitted.
    if (!device_)
        return;
    device_.reset();
    emit devicesChanged();
}

} // namespace lt
