#include "cli_rig.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>

namespace lt::test {
namespace {

// Why no radio answered, as a script sees it: the exit status says which
// (3 for a radio that is not there or may not be opened, 4 for a silent
// one) and the one line of reason what to put right.
struct NoAnswerCase {
    const char* name;
    std::function<void(CliRig&)> arrange;
    QStringList arguments; // names ending in .kvf are put in the rig's folder
    int status;
    QStringList reasonSays;
    bool radioUntouched; // not one block reached the radio
};

class CliNoAnswer : public ::testing::TestWithParam<NoAnswerCase> {};

TEST_P(CliNoAnswer, SaysWhichOfTheThreeItWas)
{
    const NoAnswerCase& c = GetParam();
    CliRig rig;
    rig.loadRadio(SampleModel());
    ASSERT_TRUE(SaveCodeplugFile(rig.path("sample.kvf"), SampleModel()).isEmpty());
    c.arrange(rig);

    QStringList arguments;
    for (const QString& argument : c.arguments)
        arguments << (argument.endsWith(QLatin1String(".kvf")) ? rig.path(argument) : argument);
    EXPECT_EQ(rig.run(arguments), c.status) << rig.err.toStdString();
    for (const QString& words : c.reasonSays)
        EXPECT_TRUE(rig.reason().contains(words)) << rig.reason().toStdString();
    if (c.radioUntouched) {
        EXPECT_EQ(rig.emulator.blocksHandled(), 0);
    }
}

const QString kCommand = QStringLiteral("echo 'rule' | sudo tee /etc/udev/rules.d/70-lt4402.rules");

void Detached(CliRig& rig) { rig.radioAttached = false; }
void NoAccess(CliRig& rig) { rig.radioAccess = false; }
void NoAccessRuleMissing(CliRig& rig)
{
    rig.radioAccess = false;
    rig.accessCommand = kCommand;
}
void Silent(CliRig& rig) { rig.emulator.faults.silenceAfterBlocks = 0; }

const QStringList kNoRadio{QStringLiteral("no radio found"), QStringLiteral("check the cable")};
const QStringList kNotOpened{QStringLiteral("a radio is attached, but this program may not open it")};
const QStringList kRuleMissing{QStringLiteral("may not open it"), QStringLiteral("udev rule"), kCommand};
const QStringList kSilent{QStringLiteral("did not answer"), QStringLiteral("check the cable")};

INSTANTIATE_TEST_SUITE_P(
    Cases, CliNoAnswer,
    ::testing::Values(
        NoAnswerCase{"ReadNoRadio", Detached, {"read", "out.kvf"}, cli_exit::NoRadio, kNoRadio, true},
        NoAnswerCase{"WriteNoRadio", Detached, {"write", "sample.kvf"}, cli_exit::NoRadio, kNoRadio, true},
        NoAnswerCase{"DetectNoRadio", Detached, {"detect"}, cli_exit::NoRadio, kNoRadio, true},
        NoAnswerCase{"WriteAllNoRadio", Detached, {"write", "--all", "sample.kvf"}, cli_exit::NoRadio, kNoRadio, true},
        NoAnswerCase{"ReadNotOpened", NoAccess, {"read", "out.kvf"}, cli_exit::NoRadio, kNotOpened, true},
        NoAnswerCase{"WriteNotOpened", NoAccess, {"--no-backup", "write", "sample.kvf"}, cli_exit::NoRadio, kNotOpened, true},
        NoAnswerCase{"DetectNotOpened", NoAccess, {"detect"}, cli_exit::NoRadio, kNotOpened, true},
        NoAnswerCase{"StatusNotOpened", NoAccess, {"status"}, cli_exit::NoRadio, kNotOpened, true},
        NoAnswerCase{"ReadRuleMissing", NoAccessRuleMissing, {"read", "out.kvf"}, cli_exit::NoRadio, kRuleMissing, true},
        NoAnswerCase{"DetectRuleMissing", NoAccessRuleMissing, {"detect"}, cli_exit::NoRadio, kRuleMissing, true},
        NoAnswerCase{"ReadSilent", Silent, {"read", "out.kvf"}, cli_exit::Communication, kSilent, false},
        NoAnswerCase{"WriteSilent", Silent, {"--no-backup", "write", "sample.kvf"}, cli_exit::Communication, kSilent, false}),
    [](const ::testing::TestParamInfo<NoAnswerCase>& info) { return std::string(info.param.name); });

// A virtual device named with --device that nobody serves: the tool says
// that nothing listens there rather than that no radio was found, and says
// it as soon as the connection is refused.
TEST(CliNoAnswer, AVirtualDeviceWithNothingListeningSaysSo)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString device = QStringLiteral("tcp:127.0.0.1:%1").arg(server.serverPort());
    server.close();

    CliRig rig;
    QtTransferClock clock;
    rig.host.makeBackend = CreateCommandLineBackend;
    rig.host.clock = &clock;
    rig.host.wait = EventLoopWait();
    // Only a guard: a refused connection ends the wait at once.
    rig.host.radioWaitMs = 60000;
    ASSERT_TRUE(SaveCodeplugFile(rig.path("sample.kvf"), SampleModel()).isEmpty());

    const QList<QStringList> verbs{{QStringLiteral("read"), rig.path("out.kvf")},
                                   {QStringLiteral("detect")},
                                   {QStringLiteral("write"), QStringLiteral("--all"), rig.path("sample.kvf")}};
    for (const QStringList& verb : verbs) {
        EXPECT_EQ(rig.run(QStringList{QStringLiteral("--device"), device} + verb), cli_exit::NoRadio) << verb.join(' ').toStdString();
        EXPECT_TRUE(rig.reason().contains(QStringLiteral("nothing is listening at ") + device)) << rig.reason().toStdString();
        EXPECT_FALSE(rig.reason().contains(QStringLiteral("no radio found"))) << rig.reason().toStdString();
    }
}

} // namespace
} // namespace lt::test
