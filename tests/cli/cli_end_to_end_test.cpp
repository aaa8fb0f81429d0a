/*
 * Drives the real lt4402-cli against an lt4402-emu process over TCP through one whole round. A
 * read saves a file and a backup, and verify finds the file equal to the radio. A file with TOT
 * changed is then reported as different, and write --verify puts it on the radio and adds a second
 * backup. Once the emulator has stopped, a read ends with NoRadio and says that nothing is
 * listening.
 */
#include "cli_end_to_end.h"

#include "cli/CommandLine.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugModel.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST_F(CliEndToEnd, ReadsVerifiesWritesAndFailsWithoutARadio)
{
    const test::CliResult read = cli({QStringLiteral("--device"), device_, QStringLiteral("read"), path(QStringLiteral("radio.kvf"))});
    ASSERT_EQ(read.status, cli_exit::Success) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains(QStringLiteral("read 240 channel(s)")));
    // RunProcess points the data folder at dir/data, so the tool's backups land in
    // data/lt4402/backups; one read makes one backup.
    EXPECT_EQ(QDir(path(QStringLiteral("data/lt4402/backups"))).entryList(QDir::Files).size(), 1);

    const test::CliResult verify = cli({QStringLiteral("--device"), device_, QStringLiteral("verify"), path(QStringLiteral("radio.kvf"))});
    EXPECT_EQ(verify.status, cli_exit::Success) << verify.err.toStdString();

    // Defaults are set first, and then the read file is loaded over them.
    CodeplugModel changed;
    changed.SetCodeplugDefaults();
    ASSERT_TRUE(LoadCodeplugFile(path(QStringLiteral("radio.kvf")), changed));
    changed.set(cp::TOT, 60);
    ASSERT_TRUE(SaveCodeplugFile(path(QStringLiteral("changed.kvf")), changed).isEmpty());
    const test::CliResult differs = cli({QStringLiteral("--device"), device_, QStringLiteral("verify"), path(QStringLiteral("changed.kvf"))});
    EXPECT_EQ(differs.status, cli_exit::Differs);
    // The emulator's sample holds TOT 180, and the file now says 60.
    EXPECT_TRUE(differs.out.startsWith(QStringLiteral("TOT: file 60, radio 180"))) << differs.out.toStdString();

    // --verify goes before the verb and makes the write check the radio afterwards.
    const test::CliResult write = cli({QStringLiteral("--device"), device_, QStringLiteral("--verify"), QStringLiteral("write"),
                                        path(QStringLiteral("changed.kvf"))});
    EXPECT_EQ(write.status, cli_exit::Success) << write.err.toStdString();
    // The write reads a backup before writing, which brings the count to two.
    EXPECT_EQ(QDir(path(QStringLiteral("data/lt4402/backups"))).entryList(QDir::Files).size(), 2);

    // stop() returns true only if the emulator ended within the time allowed.
    ASSERT_TRUE(emulator_.stop());
    const test::CliResult gone = cli({QStringLiteral("--device"), device_, QStringLiteral("read"), path(QStringLiteral("none.kvf"))});
    EXPECT_EQ(gone.status, cli_exit::NoRadio);
    // The emulator's address has nothing listening any more, which the tool
    // says rather than that no radio was found.
    EXPECT_EQ(gone.err.trimmed(), QStringLiteral("lt4402-cli: read: nothing is listening at tcp:%1 (Connection refused)").arg(device_.mid(4)))
        << gone.err.toStdString();
}

} // namespace
} // namespace lt
