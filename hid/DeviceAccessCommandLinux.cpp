#include "hid/DeviceAccessCommand.h"

#include "hid/UdevRule.h"

#include <QFile>
#include <QStringList>

static void initUdevRuleResource()
{
    Q_INIT_RESOURCE(udev);
}

namespace lt {

namespace {

// The rule's lines without its comments, as the packages install it.
QString udevRule()
{
    initUdevRuleResource();
    QFile file(QStringLiteral(":/udev/70-lt4402.rules"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList rules;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('#')))
            rules << line.trimmed();
    }
    return rules.join(QLatin1Char('\n'));
}

} // namespace

// Installs the radio's udev rule (the one the program's packages install) and
// has udev apply it to the attached devices. The rule holds double quotes but
// no single quote, so single quotes carry it through the shell unchanged.
QString DeviceAccessCommand()
{
    return QStringLiteral("echo '%1' | sudo tee %2 >/dev/null && sudo udevadm control --reload-rules && sudo udevadm trigger")
        .arg(udevRule(), QLatin1String(kUdevRulePath));
}

} // namespace lt
