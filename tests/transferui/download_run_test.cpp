/*
 * Drives the update dialog TUpdateDlg against the emulated radio in AdminRig, with ScriptedUser
 * standing in for the person who picks files and answers each dialog. Each file is written into a
 * temporary folder from a seeded byte pattern and chosen through a queued open-file answer. An
 * offset is typed into the offset field, then one of the two download buttons is pressed. The
 * tests check what the radio received frame by frame, which messages were shown, that the
 * download's file is closed again, and how the offset field filters and reads its input. The
 * DownloadEndings fixture skips the dialogs and starts the engine directly, to reach each way a
 * run can end.
 */
#include "support/AdminRig.h"

#include "emulator/DownloadFrameDecoder.h"
#include "transfer/TransferState.h"
#include "transferui/TProgramDialog.h"
#include "transferui/TUpdateDlg.h"
#include "ui/AppLang.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// Gives size bytes that depend on both the position and the seed, so each test's file differs and
// a misplaced or repeated page shows up in a comparison; the & 0xFF keeps each value within one
// byte.
QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
    return bytes;
}

// Adds the bytes modulo 256 through the uint8_t wrap, e.g. 0xF0 and 0x20 give 0x10. The firmware
// tests type this sum in hex as the offset, and the dialog compares it with the file.
uint8_t Sum(const QByteArray& bytes)
{
    uint8_t sum = 0;
    for (const char c : bytes)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    return sum;
}

// Sends a focus-out straight to the field, so it reads and stores its text without the field
// having to hold focus.
void Leave(QLineEdit* edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

class UpdateDialog : public ::testing::Test {
protected:
    // English texts, so outcomes compare with strings such as "SUCCESS"; TearDown goes back to
    // detecting the language so later tests start from the same state.
    void SetUp() override { AppLang().fSetLangType(1); }
    void TearDown() override { AppLang().fSetDetectType(); }

    // Writes the bytes under name in the temporary folder and returns the full path; a failed open
    // is recorded as a test failure, but the path is still returned.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Opens the update dialog, chooses the file and types the offset.
    std::unique_ptr<TUpdateDlg> openDialog(ScriptedUser& user, const QString& path, const QString& offset)
    {
        // The path is queued before the choose-file button is clicked, because that button's
        // open-file dialog takes the next queued answer. The offset is cleared, typed and then
        // left, because the field stores its value into DataOffset_DL only on focus-out.
        auto dialog = std::make_unique<TUpdateDlg>(rig.program, rig.env, *rig.download);
        user.openFile(path);
        dialog->bUpdateFont->click();
        dialog->eDataOffset_DL->clear();
        QTest::keyClicks(dialog->eDataOffset_DL, offset);
        Leave(dialog->eDataOffset_DL);
        return dialog;
    }

    QTemporaryDir dir;
    AdminRig rig;
};

// The dialog's established Chinese texts; a fresh program has no file chosen,
// so the file field starts empty.
TEST_F(UpdateDialog, ControlsAndTexts)
{
    // Type 2 selects the Chinese texts checked below; the fixture's TearDown resets it.
    AppLang().fSetLangType(2);
    TUpdateDlg dialog(rig.program, rig.env, *rig.download);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("升级对讲机软件"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("bUpdateFont")->text(), QString::fromUtf8("选择文件"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("bUpdate")->text(), QString::fromUtf8("更新字库"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("bUpdateMcu")->text(), QString::fromUtf8("更新主芯片"));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("文件代码"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("urlOpen_eep")->text(), QString());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("OKBtn")->isHidden());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("CancelBtn")->isHidden());
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST_F(UpdateDialog, OffsetFieldTakesSixHexDigits)
{
    TUpdateDlg dialog(rig.program, rig.env, *rig.download);
    QLineEdit* edit = dialog.findChild<QLineEdit*>("eDataOffset_DL");
    ASSERT_NE(edit, nullptr);

    edit->clear();
    // The key filter drops characters that are not hex, so typing 1g2 leaves 12.
    QTest::keyClicks(edit, "1g2");
    EXPECT_EQ(edit->text(), "12");

    edit->clear();
    // Input stops at six characters: the trailing 12 is refused and the cursor stays after the
    // sixth.
    QTest::keyClicks(edit, "abcdef12");
    EXPECT_EQ(edit->text(), "abcdef");
    EXPECT_EQ(edit->cursorPosition(), 6);
    // On leaving the field, abcdef is read as 0xABCDEF and written back in upper case.
    Leave(edit);
    EXPECT_EQ(rig.download->DataOffset_DL, 0xABCDEF);
    EXPECT_EQ(edit->text(), "ABCDEF");

    // A paste passes no key filter; leaving the field reads "G" as 0.
    edit->setText("1G");
    // Text set directly is still read on leaving: 1G gives 0x10 and is rewritten as 10.
    Leave(edit);
    EXPECT_EQ(rig.download->DataOffset_DL, 0x10);
    EXPECT_EQ(edit->text(), "10");

    edit->clear();
    // An empty field reads as 0 and is filled with 0.
    Leave(edit);
    EXPECT_EQ(rig.download->DataOffset_DL, 0);
    EXPECT_EQ(edit->text(), "0");
}

TEST_F(UpdateDialog, ReturnInTheOffsetFieldPressesNoButton)
{
    ScriptedUser user(rig.clock);
    auto dialog = openDialog(user, writeFile("font.bin", Pattern(10, 11)), "12");
    dialog->show();
    // Return in the field neither starts a download nor opens another file dialog. So no dialog is
    // recorded, and the only file request is the one openDialog made.
    QTest::keyClick(dialog->eDataOffset_DL, Qt::Key_Return);
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(user.fileRequests.size(), 1u);
    EXPECT_TRUE(user.systemErrors.isEmpty());
}

TEST_F(UpdateDialog, ChosenFileOutlivesTheDialogButTheOffsetDoesNot)
{
    ScriptedUser user(rig.clock);
    const QString path = writeFile("font.bin", Pattern(10, 1));
    {
        auto dialog = openDialog(user, path, "12345");
        EXPECT_EQ(dialog->urlOpen_eep->text(), QDir::toNativeSeparators(path));
        EXPECT_EQ(rig.download->DataOffset_DL, 0x12345);
    }
    ASSERT_EQ(user.fileRequests.size(), 1u);
    EXPECT_EQ(user.fileRequests[0].filter, QStringLiteral("Binary file(*.HEX,*.HCN,*.BIN)|*.HEX;*.HCN;*.BIN;*.hex;*.hcn;*.bin"));

    // A new dialog shows the path kept in rig.download, but it resets the offset to 0.
    TUpdateDlg again(rig.program, rig.env, *rig.download);
    EXPECT_EQ(rig.download->path, path);
    EXPECT_EQ(rig.download->fileChosen, 1);
    EXPECT_EQ(rig.download->DataOffset_DL, 0);
    EXPECT_EQ(again.eDataOffset_DL->text(), "0");
    EXPECT_EQ(again.urlOpen_eep->text(), QDir::toNativeSeparators(path));

    // Typing a path changes nothing; a cancelled file dialog neither.
    QTest::keyClicks(again.urlOpen_eep, "/elsewhere.bin");
    // The open-file queue has no answer left for this click, so the stored path stays as it was.
    again.bUpdateFont->click();
    EXPECT_EQ(rig.download->path, path);
}

TEST_F(UpdateDialog, DataDownloadSendsOneFramePerPageAtTheOffset)
{
    ScriptedUser user(rig.clock);
    const QByteArray file = Pattern(512, 2);
    auto dialog = openDialog(user, writeFile("font.hcn", file), "12345");
    // Offset 0x12345 without its low byte gives the first page 0x0123. The 512-byte file fills two
    // 256-byte pages, 0x0123 and 0x0124.
    dialog->bUpdate->click();

    EXPECT_EQ(user.transferTitles, QStringList{QStringLiteral("Download")});
    EXPECT_EQ(user.messages(), QStringList{"SUCCESS"});
    EXPECT_EQ(user.transferProgress, std::vector<int>{100});
    EXPECT_FALSE(rig.download->file.isOpen());

    const std::vector<QByteArray> sent = rig.sentMessages();
    ASSERT_EQ(sent.size(), 3u);
    // The first message is the link request; the two page frames follow it.
    EXPECT_EQ(sent[0].left(8), QByteArray("PROCODE\xFF", 8));
    const uint16_t pages[] = {0x0123, 0x0124};
    for (int i = 0; i < 2; ++i) {
        // Five chunks of 61 bytes: the 301-byte frame and 4 bytes of padding.
        const QByteArray frame = sent[1 + i].left(301);
        ASSERT_EQ(sent[1 + i].size(), 305);
        EXPECT_EQ(frame.front(), '\x03');
        EXPECT_EQ(frame.back(), '\x04');
        // The decoded packet carries 0x01, then the page number with its low byte first.
        const auto packet = DecodeDownloadFrame(std::span(reinterpret_cast<const uint8_t*>(frame.constData()), 301));
        ASSERT_TRUE(packet.has_value());
        EXPECT_EQ((*packet)[0], 0x01);
        EXPECT_EQ((*packet)[1], pages[i] & 0xFF);
        EXPECT_EQ((*packet)[2], pages[i] >> 8);
    }
    ASSERT_EQ(rig.emulator.dataPages.size(), 2u);
    // The two stored pages joined give back the whole file, so each frame carried its own 256
    // bytes.
    EXPECT_EQ(rig.emulator.dataPages[0x0123] + rig.emulator.dataPages[0x0124], file);
}

TEST_F(UpdateDialog, ShortLastPageRepeatsThePreviousPagesTail)
{
    ScriptedUser user(rig.clock);
    const QByteArray file = Pattern(300, 3);
    // 300 bytes fill page 0 and leave 44 bytes for page 1.
    auto dialog = openDialog(user, writeFile("short.bin", file), "0");
    dialog->bUpdate->click();

    ASSERT_EQ(user.messages(), QStringList{"SUCCESS"});
    EXPECT_EQ(rig.emulator.dataPages[0], file.left(256));
    // Page 1 is the last 44 bytes, followed by file bytes 44 to 255, which are the final 212 bytes
    // of page 0; 44 + 212 = 256.
    EXPECT_EQ(rig.emulator.dataPages[1], file.mid(256) + file.mid(44, 212));
}

TEST_F(UpdateDialog, ShortDownloadMovesTheBarWithEveryPage)
{
    ScriptedUser user(rig.clock);
    auto dialog = openDialog(user, writeFile("three.bin", Pattern(3 * 256, 4)), "0");
    std::vector<int> bar;
    // A queued step takes the place of the driver's own run, so the bar can be watched from the
    // moment Start is pressed. HidCtlDeviceChange lets the dialog find the radio first.
    user.then("TProgramDialog", [&](QDialog& d) {
        auto& transfer = static_cast<TProgramDialog&>(d);
        transfer.HidCtlDeviceChange();
        QObject::connect(transfer.ProgressBar1, &QProgressBar::valueChanged, [&](int v) { bar.push_back(v); });
        QTest::mouseClick(transfer.ProgramStart, Qt::LeftButton);
        rig.clock.advanceUntil([&] { return transfer.engine().outcome().has_value(); }, 60000);
        return transfer.result();
    });
    // With 33 per page the bar reads 1, 1 + 33 = 34, 34 + 33 = 67, and then 100 at the end.
    dialog->bUpdate->click();

    EXPECT_EQ(user.messages(), QStringList{"SUCCESS"});
    // The link reply, one step of 100 / 3 for each of the three pages, the end.
    EXPECT_EQ(bar, (std::vector<int>{1, 34, 67, 100}));
}

TEST_F(UpdateDialog, RejectedFrameEndsTheDownloadAndClosesTheFile)
{
    ScriptedUser user(rig.clock);
    // Replies are counted from the link reply, so the second reply answers the first page frame.
    // It comes back with the wrong tag, and no further frame is sent.
    rig.emulator.faults.wrongTagReply = 2;
    auto dialog = openDialog(user, writeFile("font.bin", Pattern(600, 5)), "0");
    dialog->bUpdate->click();

    EXPECT_EQ(user.messages(), QStringList{"Communication False"});
    // The file is closed on failure as well as on success.
    EXPECT_FALSE(rig.download->file.isOpen());
    EXPECT_EQ(rig.sentAfterLinkRequest().size(), 1u);
}

TEST_F(UpdateDialog, ClosingTheTransferDialogUnstartedSendsNothing)
{
    ScriptedUser user(rig.clock);
    auto dialog = openDialog(user, writeFile("font.bin", Pattern(600, 6)), "0");
    bool openDuringRun = false;
    // Returning mrCancel without pressing Start closes the transfer dialog unstarted; the file is
    // already open while the dialog is shown.
    user.then("TProgramDialog", [&](QDialog&) {
        openDuringRun = rig.download->file.isOpen();
        return int(mrCancel);
    });
    dialog->bUpdate->click();
    EXPECT_TRUE(openDuringRun);
    EXPECT_FALSE(rig.download->file.isOpen());
    // Ten seconds more on the clock show that no timer sends anything later, and no outcome
    // message is shown.
    rig.clock.advance(10000);
    EXPECT_TRUE(rig.backend.writtenReports.empty());
    EXPECT_TRUE(user.messages().isEmpty());
}

// The routines themselves close the file at every ending of the engine.
class DownloadEndings : public UpdateDialog {
protected:
    // Opens a 6000-byte file and starts the engine on it without any dialog, so the test can end
    // the run itself. The caller keeps the routine alive as long as the engine.
    std::unique_ptr<TransferEngine> start(OperationRoutine& routine, int32_t operation)
    {
        rig.download->path = writeFile("data.bin", Pattern(6000, 10));
        EXPECT_TRUE(rig.download->open());
        rig.env.state.TransferOperation = operation;
        rig.env.state.direction = kDirectionWrite;
        auto engine = std::make_unique<TransferEngine>(rig.link, rig.clock, rig.env.state, rig.program, routine);
        engine->ProgramStartClick();
        return engine;
    }
};

TEST_F(DownloadEndings, EveryEndingClosesTheFile)
{
    for (const int32_t operation : {op::DataDownload, op::FirmwareUpdate}) {
        {
            // The radio falls silent two blocks from now, so after 1.5 s the run is still waiting
            // and FormClose ends it mid-run.
            rig.emulator.faults.silenceAfterBlocks = rig.emulator.blocksHandled() + 2;
            const auto routine = rig.env.operations.create(operation, kDirectionWrite);
            const auto engine = start(*routine, operation);
            rig.clock.advance(1500);
            ASSERT_TRUE(engine->running());
            EXPECT_TRUE(rig.download->file.isOpen());
            engine->FormClose();
            EXPECT_FALSE(rig.download->file.isOpen()) << operation;
            // Cleared, so the next cases get a radio that answers.
            rig.emulator.faults.silenceAfterBlocks.reset();
        }
        {
            const auto routine = rig.env.operations.create(operation, kDirectionWrite);
            // With no radio attached, the start fails at once with CommunicationFailure.
            rig.backend.setAttached(false);
            const auto engine = start(*routine, operation);
            EXPECT_EQ(engine->outcome(), TransferOutcome::CommunicationFailure);
            EXPECT_FALSE(rig.download->file.isOpen()) << operation;
            // Reattaching and reporting the device change lets the link find the radio again for
            // the success case.
            rig.backend.setAttached(true);
            rig.link.HidCtlDeviceChange();
        }
        {
            const auto routine = rig.env.operations.create(operation, kDirectionWrite);
            const auto engine = start(*routine, operation);
            // A run left to finish on the clock ends in Success, again with the file closed.
            rig.clock.advanceUntil([&] { return engine->outcome().has_value(); }, 600000);
            EXPECT_EQ(engine->outcome(), TransferOutcome::Success);
            EXPECT_FALSE(rig.download->file.isOpen()) << operation;
        }
    }
}

TEST_F(UpdateDialog, FirmwareGoesInBlocksOf160ThenTheTwoEndCommands)
{
    ScriptedUser user(rig.clock);
    const QByteArray file = Pattern(3200, 7);
    // The offset field carries the file's byte sum in hex, which the firmware button compares with
    // the file before sending anything.
    auto dialog = openDialog(user, writeFile("main.hex", file), QString::number(Sum(file), 16));
    dialog->bUpdateMcu->click();

    EXPECT_TRUE(user.systemErrors.isEmpty());
    EXPECT_EQ(user.messages(), QStringList{"SUCCESS"});
    EXPECT_EQ(user.transferTitles, QStringList{QStringLiteral("Download")});
    EXPECT_FALSE(rig.download->file.isOpen());

    const std::vector<QByteArray> sent = rig.sentMessages();
    // 3200 / 160 = 20 blocks, sent after the link request and before the two end commands.
    ASSERT_EQ(sent.size(), 1u + 20u + 2u);
    EXPECT_EQ(sent[0].left(8), QByteArray("SROAPP\x01\xFF", 8));
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(sent[1 + i].size(), 183); // three chunks of 61
        // Block i starts at file byte i × 160, e.g. block 3 at byte 480.
        EXPECT_EQ(sent[1 + i].left(160), file.mid(i * 160, 160)) << i;
    }
    EXPECT_EQ(sent[21].left(8), QByteArray("S\x22\xDD\xFF\xFF\xFF\xFF\xFF", 8));
    EXPECT_EQ(sent[22].left(8), QByteArray("S\x21\xDE\xFF\xFF\xFF\xFF\xFF", 8));
    EXPECT_EQ(rig.emulator.firmware, file);
    // The emulator must also have taken both end commands.
    EXPECT_TRUE(rig.emulator.firmwareFinished());
}

TEST_F(UpdateDialog, FirmwareBlockNotAcknowledgedIsSentAgain)
{
    ScriptedUser user(rig.clock);
    rig.emulator.faults.wrongTagReply = 3; // the second block's reply
    // 480 bytes make three blocks. The second is refused once, so it goes out twice, and the file
    // still arrives whole.
    const QByteArray file = Pattern(480, 8);
    auto dialog = openDialog(user, writeFile("main.bin", file), QString::number(Sum(file), 16));
    dialog->bUpdateMcu->click();

    EXPECT_EQ(user.messages(), QStringList{"SUCCESS"});
    std::vector<QByteArray> blocks;
    // Keeping only the 183-byte messages picks out the blocks.
    for (const QByteArray& m : rig.sentAfterLinkRequest())
        if (m.size() == 183)
            blocks.push_back(m.left(160));
    const std::vector<QByteArray> expected{file.left(160), file.mid(160, 160), file.mid(160, 160), file.mid(320)};
    EXPECT_EQ(blocks, expected);
}

TEST_F(UpdateDialog, WrongSumShowsTheCodeErrorAndSendsNothing)
{
    ScriptedUser user(rig.clock);
    const QByteArray file = Pattern(3200, 9);
    const uint8_t wrong = static_cast<uint8_t>(Sum(file) + 1);
    // The second offset, 0x100 plus the sum, has the right low byte yet is refused, so the whole
    // typed value is compared and not just its last byte.
    for (const QString& offset : {QString::number(wrong, 16), QString::number(0x100 + Sum(file), 16)}) {
        auto dialog = openDialog(user, writeFile("main.bin", file), offset);
        dialog->bUpdateMcu->click();
    }
    // Both attempts end in the code error before any transfer dialog opens or any report is
    // written.
    EXPECT_EQ(user.systemErrors, QStringList(2, QStringLiteral("File code error")));
    EXPECT_EQ(user.count("TProgramDialog"), 0);
    EXPECT_TRUE(rig.backend.writtenReports.empty());
    EXPECT_FALSE(rig.download->file.isOpen());
}

TEST_F(UpdateDialog, FileThatCannotBeOpenedShowsTheFileError)
{
    ScriptedUser user(rig.clock);
    {
        // No file chosen yet.
        TUpdateDlg dialog(rig.program, rig.env, *rig.download);
        dialog.bUpdate->click();
        dialog.bUpdateMcu->click();
    }
    // The queued path names a file that was never written, so opening it fails.
    auto dialog = openDialog(user, dir.filePath("missing.bin"), "0");
    dialog->bUpdate->click();
    dialog->bUpdateMcu->click();

    // Four errors: both buttons with no file chosen, then both buttons with the missing file.
    EXPECT_EQ(user.systemErrors, QStringList(4, QStringLiteral("File error")));
    EXPECT_EQ(user.count("TProgramDialog"), 0);
    EXPECT_TRUE(rig.backend.writtenReports.empty());
}

} // namespace
} // namespace lt::test
