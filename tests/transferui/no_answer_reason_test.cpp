/*
 * Runs a codeplug read that fails for one reason at a time and checks the detail line shown under
 * the "Communication False" outcome. Each case breaks a fresh EmulatorRig once for each of the
 * three interface languages. The expected text is built from AddedText, with the backend's access
 * command or unreachable text filled in. Two further tests check the failure dialog's layout when
 * the reason is long, and that success and password outcomes carry no detail.
 */
#include "support/EngineRig.h"

#include "support/TransferDialogDriver.h"
#include "transferui/TransferRun.h"
#include "transferui/TransferTexts.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace lt::test {
namespace {

// A failed run keeps "Communication False" as its outcome and says under it
// which of the three went wrong, for the user has something different to put
// right for each.
struct NoAnswerCase {
    // Also used as the generated test name.
    const char* name;
    // Breaks the rig before the read.
    std::function<void(EmulatorRig&)> arrange;
    Added reason;
    QString command; // what the backend offers as the access command
    // True where the failure comes before any report is written to the backend.
    bool sendsNothing;
    // Used only when command is empty.
    QString unreachable = {}; // why the backend could not look for devices
};

class NoAnswerReason : public ::testing::TestWithParam<NoAnswerCase> {
protected:
    void TearDown() override { AppLang().fSetDetectType(); }
};

TEST_P(NoAnswerReason, SaysWhyUnderTheOutcomeInTheInterfaceLanguage)
{
    const NoAnswerCase& c = GetParam();
    QSet<QString> details;
    // A fresh rig for each language, so one run leaves nothing behind for the next.
    for (const int language : {1, 2, 3}) {
        AppLang().fSetLangType(language);
        EmulatorRig rig;
        rig.backend.accessCommandText = c.command;
        rig.backend.unreachableText = c.unreachable;
        c.arrange(rig);
        TransferDialogDriver driver(rig.clock);
        EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));

        ASSERT_EQ(driver.shownMessages().size(), 1u);
        const TransferDialogDriver::Shown shown = driver.shownMessages()[0];
        EXPECT_EQ(shown.message.toStdString(), TransferText(transfer_text::CommunicationFailure).toStdString());
        // The command takes precedence over the unreachable text; with neither, the reason text is
        // used as it stands, without arg.
        const QString argument = c.command.isEmpty() ? c.unreachable : c.command;
        const QString expected = argument.isEmpty() ? AddedText(c.reason) : AddedText(c.reason).arg(argument);
        EXPECT_EQ(shown.detail.toStdString(), expected.toStdString()) << "language " << language;
        if (!c.command.isEmpty()) {
            EXPECT_TRUE(shown.detail.contains(c.command));
        }
        details.insert(shown.detail);
        if (c.sendsNothing) {
            EXPECT_TRUE(rig.backend.writtenReports.empty());
        }
    }
    // Three distinct details show that no language falls back to another's words.
    EXPECT_EQ(details.size(), 3) << "each language has its own words";
}

// The silent-radio cases reach the radio and send reports before failing; the others fail before
// anything is written. A radio going quiet mid-read and one leaving mid-read give the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoAnswerReason,
    ::testing::Values(
        NoAnswerCase{"NoRadio", [](EmulatorRig& rig) { rig.backend.setAttached(false); }, Added::NoRadioFound, {}, true},
        NoAnswerCase{"DevicesCannotBeLookedFor", [](EmulatorRig& rig) { rig.backend.setAttached(false); }, Added::DevicesNotSearchable,
                     {}, true, QStringLiteral("HID devices cannot be reached: resolve DLL functions")},
        NoAnswerCase{"RadioMayNotBeOpened", [](EmulatorRig& rig) { rig.backend.access = false; }, Added::RadioNotOpened, {}, true},
        NoAnswerCase{"RuleThatLetsItBeOpenedIsMissing", [](EmulatorRig& rig) { rig.backend.access = false; },
                     Added::RadioNotOpenedRuleMissing, QStringLiteral("echo 'rule' | sudo tee /etc/udev/rules.d/x.rules"), true},
        NoAnswerCase{"RadioSilent", [](EmulatorRig& rig) { rig.emulator.faults.silenceAfterBlocks = 0; }, Added::RadioDidNotAnswer, {},
                     false},
        NoAnswerCase{"RadioGoesQuietMidRead", [](EmulatorRig& rig) { rig.emulator.faults.silenceAfterBlocks = 20; },
                     Added::RadioDidNotAnswer, {}, false},
        NoAnswerCase{"RadioLeavesMidRead", [](EmulatorRig& rig) { rig.emulator.faults.disconnectAfterBlocks = 20; },
                     Added::RadioDidNotAnswer, {}, false}),
    [](const ::testing::TestParamInfo<NoAnswerCase>& info) { return std::string(info.param.name); });

TEST(NoAnswerReasonDialog, GrowsToShowTheWholeReasonAndTheCommandCanBeSelected)
{
    AppLang().fSetLangType(1);
    EmulatorRig rig;
    rig.backend.access = false;
    // A command long enough to need several lines in the detail label.
    rig.backend.accessCommandText = QStringLiteral("echo 'SUBSYSTEM==\"hidraw\", TAG+=\"uaccess\"' | sudo tee /etc/udev/rules.d/70-lt4402.rules "
                                                   ">/dev/null && sudo udevadm control --reload-rules && sudo udevadm trigger");
    TransferDialogDriver driver(rig.clock);
    bool checked = false;
    // Answering the warning dialog by its objectName lets the test look at its layout while it is
    // shown.
    driver.then(QStringLiteral("TUserWarnDlg"), [&](QDialog& dialog) {
        const auto* detail = dialog.findChild<QLabel*>(QStringLiteral("WarnDlgDetail"));
        const auto* message = dialog.findChild<QLabel*>(QStringLiteral("WarnDlgText"));
        const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        EXPECT_FALSE(detail->isHidden());
        EXPECT_TRUE(detail->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        EXPECT_GE(detail->height(), detail->heightForWidth(detail->width())) << "no line of the reason is cut";
        // The detail sits below the message and OK below the detail, all inside the fixed-size
        // dialog.
        EXPECT_GT(detail->y(), message->geometry().bottom());
        EXPECT_GT(ok->y(), detail->geometry().bottom());
        EXPECT_TRUE(dialog.rect().contains(ok->geometry()));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        checked = true;
        return mrOK;
    });
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));
    EXPECT_TRUE(checked);
    AppLang().fSetDetectType();
}

TEST(NoAnswerReasonDialog, OtherOutcomesHaveNoReasonUnderThem)
{
    AppLang().fSetLangType(1);
    EmulatorRig rig;
    TransferDialogDriver driver(rig.clock);
    // A success, then a password error; neither has a detail.
    EXPECT_TRUE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionWrite, QString()));
    rig.emulator.setPassword("77");
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionWrite, QString()));
    ASSERT_EQ(driver.shownMessages().size(), 2u);
    for (const auto& shown : driver.shownMessages())
        EXPECT_TRUE(shown.detail.isEmpty()) << shown.message.toStdString();
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
