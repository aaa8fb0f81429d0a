/*
 * Checks the transfer dialog TProgramDialog and RunTransfer against an emulated radio in
 * EmulatorRig, with TransferDialogDriver playing the user. The driver records every dialog,
 * presses Start, runs the virtual clock to the end and collects the outcome messages. Tests cover
 * the dialog's fixed layout and its captions and outcome texts in three languages. They also check
 * that a read changes the program's codeplug only after the success message, and what cancelling
 * or closing before or during a run does. Further tests cover releasing the HID devices with the
 * dialog, the main window's read and write commands with their backups, and the title each
 * operation gets.
 */
#include "support/EngineRig.h"

#include "app/MainWindow.h"
#include "codeplug/Backups.h"
#include "codeplug/CodeplugFile.h"
#include "support/TransferDialogDriver.h"
#include "transferui/TProgramDialog.h"
#include "transferui/TransferRun.h"
#include "transferui/TransferTexts.h"
#include "ui/AppLang.h"

#include <QDir>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

class TransferDialog : public ::testing::Test {
protected:
    // Tests may change the language, so it goes back to detection afterwards.
    void TearDown() override { AppLang().fSetDetectType(); }
    EmulatorRig rig;
};

TEST_F(TransferDialog, LayoutAndControls)
{
    AppLang().fSetLangType(1);
    Write routine(rig.program);
    TProgramDialog dialog(rig.env, rig.program, routine);

    EXPECT_EQ(dialog.size(), QSize(369, 137));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    auto* bar = dialog.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    auto* list = dialog.findChild<QListWidget*>("DevListBox");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isHidden());
    // No timer runs before Start is pressed.
    EXPECT_FALSE(dialog.engine().anyTimerActive());

    // Looking for devices lists the one attached radio and selects it; detaching the radio empties
    // the list with no further call.
    dialog.HidCtlDeviceChange();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    rig.backend.setAttached(false);
    EXPECT_EQ(list->count(), 0);
}

// One language's expected texts: type is the value given to fSetLangType, and the rest are the two
// button captions and the three outcome messages.
struct LanguageCase {
    int type;
    const char* start;
    const char* cancel;
    const char* failure;
    const char* success;
    const char* passwordError;
};

class TransferDialogTexts : public ::testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { AppLang().fSetDetectType(); }
};

TEST_P(TransferDialogTexts, CaptionsAndOutcomesInTheInterfaceLanguage)
{
    const LanguageCase& lang = GetParam();
    AppLang().fSetLangType(lang.type);
    EmulatorRig rig;
    {
        Write routine(rig.program);
        TProgramDialog dialog(rig.env, rig.program, routine);
        EXPECT_EQ(dialog.findChild<QPushButton*>("ProgramStart")->text(), QString::fromUtf8(lang.start));
        EXPECT_EQ(dialog.findChild<QPushButton*>("CancelBtn")->text(), QString::fromUtf8(lang.cancel));
    }

    // While the driver exists, it answers the dialogs that the three runs below open.
    TransferDialogDriver driver(rig.clock);
    // The first write succeeds. Once the emulator asks for password 77, the write fails with the
    // password error. With the radio detached, it cannot connect.
    EXPECT_TRUE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionWrite, QString()));
    rig.emulator.setPassword("77");
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionWrite, QString()));
    rig.backend.setAttached(false);
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionWrite, QString()));

    ASSERT_EQ(driver.shownMessages().size(), 3u);
    EXPECT_EQ(driver.shownMessages()[0].message, QString::fromUtf8(lang.success));
    EXPECT_EQ(driver.shownMessages()[1].message, QString::fromUtf8(lang.passwordError));
    EXPECT_EQ(driver.shownMessages()[2].message, QString::fromUtf8(lang.failure));
    // Each outcome is shown only after the run's timers have stopped.
    for (const auto& m : driver.shownMessages())
        EXPECT_FALSE(m.timersLive);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TransferDialogTexts,
    ::testing::Values(LanguageCase{1, "Start", "Cancel", "Communication False", "SUCCESS", "Password Error"},
                      LanguageCase{2, "开始", "取消", "无法连接", "成功", "密码验证错误!"},
                      LanguageCase{3, "開始", "取消", "無法連接", "成功", "密碼驗證錯誤!"}));

TEST_F(TransferDialog, ReadStoresItsDataOnlyAfterTheSuccessMessage)
{
    // The radio holds channels 3 and 4 while the program uses channel 100, so the two codeplugs
    // are easy to tell apart.
    LoadRadio(rig.emulator, {3, 4});
    FillCodeplug(rig.program.model, {100});
    const ModelSnapshot before(rig.program.model);

    TransferDialogDriver driver(rig.clock);
    bool unchangedWhileShown = false;
    // Checked while the success message is up: the model must still equal the snapshot taken
    // before the run.
    driver.whileMessageShown = [&] { unchangedWhileShown = ModelSnapshot(rig.program.model) == before; };
    const bool ok = RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead,
                                TransferTitle(op::Codeplug, kDirectionRead));

    EXPECT_TRUE(ok);
    EXPECT_TRUE(unchangedWhileShown);
    // After the message, the model holds the radio's channels, and channel 100 is gone.
    EXPECT_TRUE(rig.program.model.IsChannelUsed(3));
    EXPECT_FALSE(rig.program.model.IsChannelUsed(100));
    EXPECT_EQ(driver.lastTransferTitle(), MainText(247));
}

TEST_F(TransferDialog, StartWithoutRadioSendsNothing)
{
    AppLang().fSetLangType(1);
    rig.backend.setAttached(false);
    TransferDialogDriver driver(rig.clock);
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));
    ASSERT_EQ(driver.shownMessages().size(), 1u);
    EXPECT_EQ(driver.shownMessages()[0].message, "Communication False");
    EXPECT_TRUE(rig.backend.writtenReports.empty());
}

TEST_F(TransferDialog, ButtonsStayDisabledOnceStarted)
{
    // A radio slow enough for the run to be caught in the middle.
    rig.emulator.faults.latencyMs = 50;
    // 500 ms at 50 ms latency catches the run before its end. Closing the dialog then ends the run
    // without any outcome message.
    TransferDialogDriver driver(rig.clock);
    driver.play = [&](TProgramDialog& dialog) {
        QTest::mouseClick(dialog.ProgramStart, Qt::LeftButton);
        EXPECT_FALSE(dialog.ProgramStart->isEnabled());
        EXPECT_FALSE(dialog.CancelBtn->isEnabled());
        rig.clock.advance(500);
        EXPECT_GT(dialog.ProgressBar1->value(), 0);
        dialog.close();
    };
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));
    EXPECT_TRUE(driver.shownMessages().empty());
}

TEST_F(TransferDialog, CancelBeforeStartExchangesNothing)
{
    TransferDialogDriver driver(rig.clock);
    // Cancel before Start. Ten more seconds on the clock show that nothing was left to send.
    driver.play = [](TProgramDialog& dialog) { QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton); };
    EXPECT_FALSE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));
    rig.clock.advance(10000);
    EXPECT_TRUE(rig.backend.writtenReports.empty());
    EXPECT_TRUE(driver.shownMessages().empty());
}

// The devices live as long as the dialog: afterwards none is held, the
// radio's reports no longer fill the receive buffer and a device change opens
// nothing again.
TEST_F(TransferDialog, DevicesAreReleasedWithTheDialog)
{
    LoadRadio(rig.emulator, {3, 4});
    // Releasing first makes the open count start at zero, so the count during the run is the
    // dialog's own.
    rig.link.releaseDevices();
    ASSERT_EQ(rig.backend.openDevices(), 0);

    TransferDialogDriver driver(rig.clock);
    int openDuringRun = 0;
    driver.play = [&](TProgramDialog& dialog) {
        QTest::mouseClick(dialog.ProgramStart, Qt::LeftButton);
        rig.clock.advanceUntil([&] { return dialog.engine().outcome().has_value(); }, 60000);
        openDuringRun = rig.backend.openDevices();
    };
    EXPECT_TRUE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));
    EXPECT_EQ(openDuringRun, 1);

    EXPECT_EQ(rig.backend.openDevices(), 0);
    EXPECT_FALSE(rig.link.hasRadio());
    EXPECT_TRUE(rig.link.DevListBox().isEmpty());
    // An unasked report from the radio no longer lands in the receive buffer, and reattaching the
    // radio opens no device.
    rig.backend.sendUnasked("S");
    EXPECT_EQ(rig.link.ReceiveCount, 0);
    rig.backend.setAttached(false);
    rig.backend.setAttached(true);
    EXPECT_EQ(rig.backend.openDevices(), 0);

    // The next dialog finds the radio again.
    EXPECT_TRUE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionRead, QString()));
    EXPECT_EQ(rig.backend.openDevices(), 0);
}

TEST_F(TransferDialog, MainWindowReadAndWriteCommands)
{
    AppLang().fSetLangType(1);
    // Holds rig.env installed for the main window's commands as long as it lives.
    ProgramTransferEnvironment installed(rig.env);
    LoadRadio(rig.emulator, {3, 4});
    FillCodeplug(rig.program.model, {100});
    TForm1 window(rig.program, QString());

    const QDir backups(BackupFolder());
    // Sorted by name, so after.last() is taken as the newest backup.
    const auto backupFiles = [&] { return backups.entryList({QStringLiteral("*.kvf")}, QDir::Files, QDir::Name); };
    const QStringList before = backupFiles();

    TransferDialogDriver driver(rig.clock);
    window.MenuEdit_ReadClick();
    EXPECT_EQ(driver.lastTransferTitle(), "Read from radio");
    EXPECT_TRUE(rig.program.model.IsChannelUsed(4));
    EXPECT_FALSE(rig.program.model.IsChannelUsed(100));

    // The read also left a pristine copy of the radio's codeplug.
    const QStringList after = backupFiles();
    // The read adds one backup, but at most kKeptBackups remain: if kKeptBackups were already
    // there, the count stays the same.
    ASSERT_EQ(after.size(), std::min<qsizetype>(before.size() + 1, kKeptBackups));
    CodeplugModel backup;
    ASSERT_TRUE(LoadCodeplugFile(backups.filePath(after.last()), backup));
    EXPECT_TRUE(backup.IsChannelUsed(3));
    EXPECT_TRUE(backup.IsChannelUsed(4));
    EXPECT_FALSE(backup.IsChannelUsed(100));

    // Values a radio can hold: a write refuses the made-up tones of the read,
    // a channel without a frequency and frequency-mode sides below this
    // program's band.
    rig.program.model.vfoB().setRxFreq(145500000);
    rig.program.model.vfoB().setTxFreq(145500000);
    // Each of channels 3, 4 and 5 gets a receive frequency, is marked in use and has its grid row
    // filled.
    for (const int n : {3, 4, 5}) {
        rig.program.model.channel(n).setRxFreq(145500000);
        rig.program.model.SetChannelUsed(n, true);
        rig.program.model.StringGridAutoFullRow(n);
    }
    window.MenuEdit_WriteClick();
    EXPECT_EQ(driver.lastTransferTitle(), "Write to radio");
    // 0x38 is binary 00111000, with bits 3, 4 and 5 set.
    EXPECT_EQ(rig.emulator.memory[0], 0x38); // channels 3, 4 and 5
    // Two messages: the read's outcome, then the write's.
    ASSERT_EQ(driver.shownMessages().size(), 2u);
    EXPECT_EQ(driver.shownMessages()[1].message, "SUCCESS");
}

TEST(TransferTitles, ByOperation)
{
    AppLang().fSetLangType(1);
    // Codeplug reads and writes, and calibration writes, use the main window's texts; firmware
    // update has its own title; customer ID and radio password get an empty one.
    EXPECT_EQ(TransferTitle(op::Codeplug, kDirectionRead), MainText(247));
    EXPECT_EQ(TransferTitle(op::WriteAll, kDirectionWrite), MainText(248));
    EXPECT_EQ(TransferTitle(op::Calibration, kDirectionWrite), MainText(248));
    EXPECT_EQ(TransferTitle(op::FirmwareUpdate, kDirectionWrite), QStringLiteral("Download"));
    EXPECT_TRUE(TransferTitle(op::CustomerId, kDirectionRead).isEmpty());
    EXPECT_TRUE(TransferTitle(op::RadioPassword, kDirectionWrite).isEmpty());
    // Reset here, since this plain TEST has no fixture TearDown.
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
