/*
 * POSIX-only cases for the CliHostileInput suite: /dev/zero, /dev/urandom and a FIFO named where a
 * calibration file, a channel list or a codeplug is expected must each be refused as "not a
 * regular file", not read and not left waiting. A further test checks that a save through a
 * symbolic link replaces the file it points to and keeps that file's permission bits.
 */
#include "cli_hostile_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace lt::test {
namespace {

// A FIFO nobody writes to: opening it for reading the usual way waits forever.
QString Fifo(CliRig& rig)
{
    // The FIFO sits in the rig's own folder and has mode 0600.
    const QString path = rig.path("fifo");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void, and this one returns the path.
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

// Devices and FIFOs, which only a POSIX system names like files.
INSTANTIATE_TEST_SUITE_P(
    DevicesAndFifos, CliHostileInput,
    ::testing::Values(
        HostileInput{"CalibrationFromDevZero", kCalibrationWrite, [](CliRig&) { return QStringLiteral("/dev/zero"); },
                     "/dev/zero is not a regular file"},
        HostileInput{"CalibrationFromDevUrandom", kCalibrationWrite, [](CliRig&) { return QStringLiteral("/dev/urandom"); },
                     "/dev/urandom is not a regular file"},
        HostileInput{"CalibrationFromFifo", kCalibrationWrite, Fifo, "fifo is not a regular file"},
        HostileInput{"CsvFromFifo", kImportCsv, Fifo, "fifo is not a regular file"},
        HostileInput{"CsvFromDevZero", kImportCsv, [](CliRig&) { return QStringLiteral("/dev/zero"); },
                     "/dev/zero is not a regular file"},
        HostileInput{"CodeplugFromFifo", {QStringLiteral("--no-backup"), QStringLiteral("write")}, Fifo,
                     "fifo is not a regular file"}),
    [](const ::testing::TestParamInfo<HostileInput>& info) { return std::string(info.param.name); });

TEST(CliSave, ReplacesTheFileALinkPointsToAndKeepsItsPermissions)
{
    // The target gets owner read/write and group read, mode 0640, and link.csv is a symbolic link
    // to it.
    CliRig rig;
    ASSERT_TRUE(SaveCodeplugFile(rig.path("sample.kvf"), SampleModel()).isEmpty());
    WriteFile(rig.path("target.csv"), "old");
    ASSERT_TRUE(QFile::setPermissions(rig.path("target.csv"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(rig.path("target.csv"), rig.path("link.csv")));

    // The export is told to write through the link.
    ASSERT_EQ(rig.run({QStringLiteral("export-csv"), rig.path("sample.kvf"), rig.path("link.csv")}), cli_exit::Success)
        << rig.err.toStdString();

    // The save must not replace the link itself with a regular file.
    EXPECT_TRUE(QFileInfo(rig.path("link.csv")).isSymLink());
    QFile target(rig.path("target.csv"));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_TRUE(target.readAll().startsWith(kCsvHeader));
    // ReadOther is in the mask so that a save which added other-read would also fail the check.
    EXPECT_EQ(target.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // The three files are sample.kvf, target.csv and link.csv; System also lists special files, so
    // a leftover FIFO or socket would raise the count.
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files | QDir::System).size(), 3) << "no file of the save is left behind";
}

} // namespace
} // namespace lt::test
