#include "hid/HidLink.h"
#include "hid/HidapiBackend.h"
#include "hid/UdevRule.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// The rule the packages install, its comments left out.
QString PackagedRule()
{
    QFile file(QStringLiteral(LT_UDEV_RULE_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

// A user told to run the command gets the very rule the packages install, in
// the folder udev reads, and udev applies it to the radio already attached.
TEST(LinkAccessCommand, InstallsThePackagedRuleAndHasUdevApplyIt)
{
    const QString command = HidapiBackend().accessCommand();
    const QRegularExpressionMatch quoted = QRegularExpression(QStringLiteral("^echo '([^']*)' \\| sudo tee (\\S+) ")).match(command);
    ASSERT_TRUE(quoted.hasMatch()) << command.toStdString();
    EXPECT_EQ(quoted.captured(1), PackagedRule());
    EXPECT_EQ(quoted.captured(2), QLatin1String(kUdevRulePath));
    EXPECT_TRUE(quoted.captured(2).startsWith(QLatin1String("/etc/udev/rules.d/")));
    EXPECT_TRUE(command.contains(QLatin1String("udevadm control --reload-rules")));
    EXPECT_TRUE(command.endsWith(QLatin1String("udevadm trigger")));
}

// The rule gives access to the device the link takes for the radio, and to
// no other.
TEST(LinkAccessCommand, TheRuleNamesTheRadioAsTheLinkKnowsIt)
{
    const QString rule = PackagedRule();
    EXPECT_TRUE(rule.contains(QStringLiteral("ATTRS{product}==\"%1\"").arg(HidLink::kRadioProduct))) << rule.toStdString();
    EXPECT_TRUE(rule.contains(QStringLiteral("ATTRS{manufacturer}==\"%1\"").arg(HidLink::kRadioManufacturer))) << rule.toStdString();
    EXPECT_TRUE(rule.contains(QLatin1String("SUBSYSTEM==\"hidraw\"")));
    EXPECT_FALSE(rule.contains(QLatin1Char('\''))) << "the command carries the rule in single quotes";
}

} // namespace
} // namespace lt::test
