/*
 * Each case loads the sample into a rig's radio, saves club.kvf with NewPassword "1234" and
 * WriteWithNewPD set or cleared, and runs the tool with the case's options and verb. The password
 * record is then decoded straight from the emulator's memory at kPasswordRecordAddress. The case's
 * expected password is either the one decoded or, when empty, a decode that fails. Cases refused
 * as usage errors must leave the memory byte for byte as it was, with no block handled.
 */
#include "cli_rig.h"

#include "codeplug/PasswordRecord.h"

#include <gtest/gtest.h>

#include <span>

namespace lt::test {
namespace {

// Only --write-password with --new-password sets the radio's password: a
// flag and password held in the codeplug file (shared from another desk, or
// random bytes) are never sent.
struct PasswordCase {
    // Also used as the test's name.
    const char* name;
    bool fileAsks;           // the file has WriteWithNewPD set, with "1234"
    QStringList options;     // before the verb
    QStringList verb;        // names ending in .kvf are put in the rig's folder
    // Expected exit status of the tool.
    int status;
    QByteArray radioPassword; // what the radio asks for afterwards; empty: none
    // When true, the memory must equal the snapshot taken before the run and the emulator must
    // have handled no block.
    bool radioUntouched;
};

class CliWritePassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(CliWritePassword, OnlyTheCommandLineSetsThePassword)
{
    const PasswordCase& c = GetParam();
    CliRig rig;
    rig.loadRadio(SampleModel());
    CodeplugModel file = SampleModel();
    file.setText(cp::NewPassword, "1234");
    file.set(cp::WriteWithNewPD, c.fileAsks ? 1 : 0);
    ASSERT_TRUE(SaveCodeplugFile(rig.path("club.kvf"), file).isEmpty());
    // Snapshot for the radioUntouched check.
    const std::array<uint8_t, RadioEmulator::kMemorySize> before = rig.emulator.memory;

    QStringList arguments = c.options;
    for (const QString& argument : c.verb)
        arguments << (argument.endsWith(QLatin1String(".kvf")) ? rig.path(argument) : argument);
    EXPECT_EQ(rig.run(arguments), c.status) << rig.err.toStdString();

    const DecodedPassword set =
        DecodePasswordRecord(std::span<const uint8_t, kPasswordRecordSize>(rig.emulator.memory.data() + kPasswordRecordAddress, kPasswordRecordSize));
    if (c.radioPassword.isEmpty()) {
        // No password expected: the record must not decode as Ok, whatever the file asked for.
        EXPECT_NE(set.result, PasswordDecode::Ok) << "the radio got the password " << set.password.toStdString();
    } else {
        EXPECT_EQ(set.result, PasswordDecode::Ok);
        EXPECT_EQ(set.password.toStdString(), c.radioPassword.toStdString());
    }
    if (c.radioUntouched) {
        EXPECT_EQ(rig.emulator.memory, before);
        EXPECT_EQ(rig.emulator.blocksHandled(), 0);
    }
}

// Shared by most cases; the --all case spells out its own verb without --no-backup.
const QStringList kWrite{"--no-backup", "write", "club.kvf"};

INSTANTIATE_TEST_SUITE_P(
    Cases, CliWritePassword,
    ::testing::Values(
        PasswordCase{"FileFlagIsNotSent", true, {}, kWrite, cli_exit::Success, {}, false},
        PasswordCase{"FileFlagIsNotSentToAnyRadio", true, {}, {"write", "--all", "club.kvf"}, cli_exit::Success, {}, false},
        PasswordCase{"FilePasswordWithoutFlag", false, {}, kWrite, cli_exit::Success, {}, false},
        PasswordCase{"CommandLineSetsIt", false, {"--write-password", "--new-password", "4321"}, kWrite, cli_exit::Success, "4321", false},
        PasswordCase{"CommandLineOverFile", true, {"--write-password", "--new-password", "4321"}, kWrite, cli_exit::Success, "4321", false},
        PasswordCase{"WritePasswordAloneWouldSendTheFilesOne", true, {"--write-password"}, kWrite, cli_exit::Usage, {}, true},
        PasswordCase{"NewPasswordThatCannotBeTyped", false, {"--write-password", "--new-password", "12\x01"}, kWrite, cli_exit::Usage, {},
                     true},
        PasswordCase{"NewPasswordTooLong", false, {"--write-password", "--new-password", "abcdefghijklm"}, kWrite, cli_exit::Usage, {},
                     true}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lt::test
