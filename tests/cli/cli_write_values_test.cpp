/*
 * Each value from UnholdableValues spoils a fresh sample codeplug, which is saved and written with
 * "write" and then "write --all". Each run must fail with no block sent, unchanged memory, no
 * backup, one line for the value and a summary line on standard error. A second test spoils every
 * value at once and checks how many lines are listed and in what order.
 */
#include "cli_rig.h"

#include "support/UnholdableValues.h"

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// A codeplug file holding a value a radio cannot hold is not written, neither
// to one radio nor to every one: exit status 1, every such value on standard
// error, and not one block sent (not even the backup read).
class CliWriteValues : public ::testing::TestWithParam<UnholdableValue> {};

TEST_P(CliWriteValues, NothingReachesTheRadio)
{
    // A new rig for each verb, so blocks handled, memory and backups from the first run cannot
    // hide a fault in the second.
    for (const QStringList& verb : {QStringList{QStringLiteral("write")}, QStringList{QStringLiteral("write"), QStringLiteral("--all")}}) {
        CliRig rig;
        rig.loadRadio(SampleModel());
        CodeplugModel file = SampleModel();
        GetParam().spoil(file);
        ASSERT_TRUE(SaveCodeplugFile(rig.path("club.kvf"), file).isEmpty());
        const std::array<uint8_t, RadioEmulator::kMemorySize> before = rig.emulator.memory;

        EXPECT_EQ(rig.run(verb + QStringList{rig.path("club.kvf")}), cli_exit::Failed) << verb.join(' ').toStdString();
        EXPECT_EQ(rig.emulator.blocksHandled(), 0);
        EXPECT_EQ(rig.emulator.memory, before);
        EXPECT_TRUE(rig.backups().isEmpty());
        const QStringList lines = rig.err.trimmed().split(QLatin1Char('\n'));
        // Exactly two lines: the one value, prefixed by the file's shown path, then the summary
        // counting 1 value.
        ASSERT_EQ(lines.size(), 2) << rig.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(rig.shownPath("club.kvf") + QStringLiteral(": "))) << lines[0].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("lt4402-cli: nothing written: %1 holds 1 value(s) a radio cannot hold").arg(rig.shownPath("club.kvf")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliWriteValues, ::testing::ValuesIn(UnholdableValues()),
                         [](const ::testing::TestParamInfo<UnholdableValue>& info) { return std::string(info.param.name); });

TEST(CliWriteValuesList, EveryValueIsListedChannelsFirstThenSidesThenSettings)
{
    CliRig rig;
    CodeplugModel file = SampleModel();
    for (const UnholdableValue& value : UnholdableValues())
        value.spoil(file);
    ASSERT_TRUE(SaveCodeplugFile(rig.path("club.kvf"), file).isEmpty());
    // --no-backup here, so only the value check can stop the write.
    EXPECT_EQ(rig.run({QStringLiteral("--no-backup"), QStringLiteral("write"), rig.path("club.kvf")}), cli_exit::Failed);
    const QStringList lines = rig.err.trimmed().split(QLatin1Char('\n'));
    // One line per spoiled value plus the summary.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(UnholdableValues().size()) + 1) << rig.err.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("channel 1, column"))) << lines[0].toStdString();
    // The summary is last, so index size - 3 is the second-last value line; it must name VFO A,
    // with only settings listed after the sides.
    EXPECT_TRUE(lines[lines.size() - 3].contains(QStringLiteral("VFO A"))) << lines[lines.size() - 3].toStdString();
    EXPECT_EQ(rig.emulator.blocksHandled(), 0);
}

} // namespace
} // namespace lt::test
