/*
 * Runs the CliHostileInput cases: each one makes its input, its path goes after the case's verb,
 * and import-csv also gets an output path. The run must end with Failed and the case's reason,
 * with no block handled, the emulator's memory unchanged and no out.kvf written. These cases test
 * sizes one byte on either side of each limit, plus a folder and a missing file. Two further tests
 * check that a channel list exactly at the limit is taken, and that a save that fails leaves only
 * the source file behind.
 */
#include "cli_hostile_input.h"

#include "calibration/CalibrationData.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// Whatever is named instead of a file of the right kind ends the command with
// one line of reason: nothing is sent to the radio and no file is written.
TEST_P(CliHostileInput, IsRefusedBeforeAnythingIsSentOrWritten)
{
    const HostileInput& c = GetParam();
    CliRig rig;
    // The radio holds the sample first, so that an unwanted write would change its memory.
    rig.loadRadio(SampleModel());
    const auto memory = rig.emulator.memory;
    QStringList arguments = c.verb;
    arguments << c.input(rig);
    // Only import-csv needs an output file, and that output is the file the last check says must
    // not exist.
    if (c.verb.contains(QStringLiteral("import-csv")))
        arguments << rig.path("out.kvf");

    EXPECT_EQ(rig.run(arguments), cli_exit::Failed);

    EXPECT_TRUE(rig.reason().contains(QLatin1String(c.reason))) << rig.reason().toStdString();
    EXPECT_EQ(rig.emulator.blocksHandled(), 0);
    EXPECT_EQ(rig.emulator.memory, memory);
    EXPECT_FALSE(QFileInfo::exists(rig.path("out.kvf")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliHostileInput,
    ::testing::Values(
        HostileInput{"CalibrationOfTenMegabytes", kCalibrationWrite,
                     [](CliRig& rig) {
                         // 10 × 1024 × 1024 = 10485760 bytes, the count the expected reason gives.
                         WriteFile(rig.path("big.kvfa"), QByteArray(10 * 1024 * 1024, '\x5A'));
                         return rig.path("big.kvfa");
                     },
                     "is not a calibration file: it has 10485760 bytes, a calibration file 638"},
        HostileInput{"CalibrationOneByteLong", kCalibrationWrite,
                     [](CliRig& rig) {
                         // One byte over kStoredSize, reported as 639, so the stored calibration
                         // size is 638.
                         WriteFile(rig.path("long.kvfa"), QByteArray(cal::kStoredSize + 1, '\0'));
                         return rig.path("long.kvfa");
                     },
                     "it has 639 bytes"},
        HostileInput{"CalibrationOneByteShort", kCalibrationWrite,
                     [](CliRig& rig) {
                         WriteFile(rig.path("short.kvfa"), QByteArray(cal::kStoredSize - 1, '\0'));
                         return rig.path("short.kvfa");
                     },
                     "it has 637 bytes"},
        HostileInput{"CalibrationFromFolder", kCalibrationWrite, [](CliRig& rig) { return rig.dir.path(); },
                     "is not a regular file"},
        HostileInput{"CsvOverTheLimit", kImportCsv,
                     [](CliRig& rig) {
                         // One channel row after the header, padded with newlines to exactly
                         // kMaxCsvBytes + 1 = 1048577 bytes, one byte over the limit.
                         QByteArray csv = kCsvHeader + "1,A,145.000000,,,,,,,,FM,,,High,\r\n";
                         csv += QByteArray(kMaxCsvBytes + 1 - csv.size(), '\n');
                         WriteFile(rig.path("big.csv"), csv);
                         return rig.path("big.csv");
                     },
                     "is no channel list: it has 1048577 bytes, a channel list at most 1048576"},
        HostileInput{"MissingCsv", kImportCsv, [](CliRig& rig) { return rig.path("missing.csv"); },
                     "cannot open"},
        HostileInput{"CodeplugOneByteLong", {QStringLiteral("--no-backup"), QStringLiteral("write")},
                     [](CliRig& rig) {
                         // kBlockSize + 1 is reported as 20093, one byte over a codeplug file's
                         // size.
                         WriteFile(rig.path("long.kvf"), QByteArray(cp::kBlockSize + 1, '\0'));
                         return rig.path("long.kvf");
                     },
                     "is not a codeplug file: it has 20093 bytes"}),
    [](const ::testing::TestParamInfo<HostileInput>& info) { return std::string(info.param.name); });

TEST(CliImportCsv, TakesAChannelListRightUpToTheLimit)
{
    CliRig rig;
    // The same channel list padded to exactly 1048576 bytes is accepted; the blank padding lines
    // add no channels, so only one channel is used.
    QByteArray csv = kCsvHeader + "1,A,145.000000,,,,,,,,FM,,,High,\r\n";
    csv += QByteArray(kMaxCsvBytes - csv.size(), '\n');
    WriteFile(rig.path("full.csv"), csv);

    ASSERT_EQ(rig.run({QStringLiteral("import-csv"), rig.path("full.csv"), rig.path("out.kvf")}), cli_exit::Success)
        << rig.err.toStdString();
    EXPECT_EQ(LoadModel(rig.path("out.kvf")).UsedChannelCount(), 1);
}

TEST(CliSave, AFailedSaveLeavesNothingBehind)
{
    CliRig rig;
    ASSERT_TRUE(SaveCodeplugFile(rig.path("sample.kvf"), SampleModel()).isEmpty());

    // The output folder does not exist, so the save cannot start.
    EXPECT_EQ(rig.run({QStringLiteral("export-csv"), rig.path("sample.kvf"), rig.path("missing/out.csv")}), cli_exit::Failed);
    EXPECT_TRUE(rig.reason().contains(QStringLiteral("cannot save"))) << rig.reason().toStdString();
    // A folder named as the output is refused as not a regular file.
    EXPECT_EQ(rig.run({QStringLiteral("export-csv"), rig.path("sample.kvf"), rig.dir.path()}), cli_exit::Failed);
    EXPECT_TRUE(rig.reason().endsWith(QStringLiteral("not a regular file"))) << rig.reason().toStdString();
    // After both failures, sample.kvf is the only file in the folder, so neither save left a
    // temporary or partial file.
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("sample.kvf")});
}

} // namespace
} // namespace lt::test
