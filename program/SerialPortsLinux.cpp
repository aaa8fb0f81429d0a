#include "program/ConfigFile.h"

#include "program/ProgramSettings.h"

#include <QFile>

#include <unistd.h>

namespace lt {

void ScanSerialPorts(ProgramSettings& settings)
{
    // COMn is the n-th serial device. A port counts when its device node can
    // be opened for reading and writing and the kernel has a UART behind it;
    // asking sysfs instead of opening the node keeps DTR/RTS untouched and
    // cannot block on a modem line.
    settings.SerialPortList.fill(0);
    settings.SerialPortCount = 0;
    for (int n = 1; n <= 9; ++n) {
        const QString device = QStringLiteral("/dev/ttyS%1").arg(n - 1);
        if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0)
            continue;
        QFile type(QStringLiteral("/sys/class/tty/ttyS%1/type").arg(n - 1));
        if (!type.open(QIODevice::ReadOnly) || type.readAll().trimmed() == "0")
            continue;
        settings.SerialPortList[static_cast<std::size_t>(settings.SerialPortCount++)] = n;
    }
}

} // namespace lt
