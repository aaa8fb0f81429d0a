/*
 * Tests undo and redo in the main window, and the recovery copy kept for a changed codeplug.
 * UndoWindowTest opens the sample codeplug and starts a fresh history, so that state is the clean
 * one. fill() then makes one recorded batch-set step without a dialog. The tests read the Edit
 * menu actions' texts and enabled states, the window title's '*' mark, and the model bytes after
 * shortcuts and menu triggers. RecoveryTest adds a RecoveryKeeper on a VirtualClock, so writing,
 * removing and offering the recovery file can be timed to the millisecond.
 */
#include "app/MainWindow.h"
#include "app/RecoveryKeeper.h"
#include "codeplug/CodeplugFile.h"
#include "editor/ChBatchSetDialog.h"
#include "editor/ChannelBatchFill.h"
#include "editor/ChannelPage.h"
#include "editor/ChannelRowCommands.h"
#include "emulator/SampleCodeplug.h"
#include "hid/TransferClock.h"
#include "program/Program.h"
#include "program/RecoveryCopy.h"
#include "support/ModalScript.h"
#include "ui/AppLang.h"
#include "ui/AddedTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace lt;
using lt::test::ModalScript;

namespace {

using Block = std::vector<uint8_t>;

// The main window on screen (offscreen) in English, holding the sample
// codeplug as if it had just been opened.
class UndoWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLang().SetInterfaceLanguage(0);
        // Both the interface and the program's language setting are English, which the expected
        // action texts and titles assume.
        program.settings.Language = 0;
        window = std::make_unique<TForm1>(program, dir.filePath(QStringLiteral("_config.ini")));
        FillSampleCodeplug(program.model);
        for (int n = 200; n <= cp::kChannelCount; ++n)
            program.model.SetChannelUsed(n, false);
        window->FullRefresh();
        // The history starts fresh only after the sample is loaded and shown, so that state is the
        // clean baseline and Undo starts disabled.
        program.history.startFresh();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { AppLang().SetInterfaceLanguage(0); }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // The whole codeplug block is copied, so before-and-after comparisons cover every byte and not
    // just the grid.
    Block bytes() const { return {program.model.block().begin(), program.model.block().end()}; }
    QTableView* grid() const { return window->findChild<QTableView*>(QStringLiteral("StringGrid1")); }
    // This mirrors a batch set: the model is filled, the grid is refreshed, and then one BatchSet
    // step is recorded. That recorded step is what names and enables Undo.
    void fill(int start, int end, uint32_t hz)
    {
        ChannelBatch batch;
        batch.startChannel = start;
        batch.endChannel = end;
        batch.rxStart = batch.txStart = hz;
        // ASSERT in a void helper stops only the helper, but gtest still marks the test as failed.
        ASSERT_TRUE(FillChannels(program.model, batch));
        window->FullRefresh();
        program.history.record({EditKind::BatchSet, 0, 0, 0, {}});
    }

    QTemporaryDir dir;
    Program program;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(UndoWindowTest, UndoAndRedoAreNamedAfterTheirStepAndEnabledOnlyWithOne)
{
    QAction* undo = action("MenuEdit_Undo");
    QAction* redo = action("MenuEdit_Redo");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("MenuEdit"))->actions().value(0), undo) << "Undo heads the Edit menu";

    const Block before = bytes();
    fill(10, 20, 438000000);
    const Block after = bytes();
    // The English text joins the range with an en dash; the Chinese texts below use a plain
    // hyphen.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo batch set of channels 10–20"));
    EXPECT_TRUE(undo->isEnabled());

    // The shortcut is sent to the focused grid, so Ctrl+Z reaches the Undo action as it would from
    // the keyboard.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bytes(), before);
    // 430.25000 is what the sample holds for channel 10 before the fill, so the grid was refreshed
    // from the undone bytes.
    EXPECT_EQ(window->channelPage()->cellText(1, 10), QStringLiteral("430.25000")) << "the grid shows the undone codeplug";
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("R&edo batch set of channels 10–20"));
    EXPECT_TRUE(grid()->hasFocus()) << "the focus comes back";

    QTest::keyClick(grid(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(bytes(), after);
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is the second Redo shortcut, and it brings back the same bytes as Ctrl+Y.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bytes(), after);

    // Changing the language renames the existing Undo action while keeping its step; 1 and 2 give
    // the simplified and traditional Chinese texts.
    window->SetLanguage(1);
    EXPECT_EQ(undo->text(), QStringLiteral("撤销信道 10-20的批量设置(&U)"));
    window->SetLanguage(2);
    EXPECT_EQ(undo->text(), QStringLiteral("復原信道 10-20的批量設置(&U)"));
}

TEST_F(UndoWindowTest, TheBatchDialogIsOneStepNamedAfterTheRangeChosen)
{
    ModalHandlers handlers;
    // The handler stands in for the user. Indices 9 and 19 are zero-based, so they pick channels
    // 10 and 20, and OK is clicked before the result is returned.
    handlers.dialog = [](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("cbStartCh"))->setCurrentIndex(9);
        dialog.findChild<QComboBox*>(QStringLiteral("cbEndCh"))->setCurrentIndex(19);
        dynamic_cast<TChBatchSetDlg&>(dialog).OKBtnClick();
        return dialog.result();
    };
    ModalHandlersGuard guard(std::move(handlers));
    window->channelPage()->bChBatchSetClick();
    EXPECT_EQ(action("MenuEdit_Undo")->text(), QStringLiteral("&Undo batch set of channels 10–20"));
    // The dialog's whole fill counts as one step.
    EXPECT_EQ(program.history.undoSteps(), 1);
}

TEST_F(UndoWindowTest, AnOptionsControlIsOneStepNamedByItsCaption)
{
    auto* sql = window->findChild<QComboBox*>(QStringLiteral("cbSQL"));
    auto* beep = window->findChild<QAbstractButton*>(QStringLiteral("cBeep"));
    auto* frequency = window->findChild<QLineEdit*>(QStringLiteral("eFr_Freq_B"));
    auto* sink = window->findChild<QPushButton*>(QStringLiteral("bHide"));
    // Index 1 shows a page other than the channel page, which is index 0 as the Edit menu test
    // checks.
    window->findChild<QTabWidget*>(QStringLiteral("PageControl_Home"))->setCurrentIndex(1);

    sql->setFocus();
    sql->setCurrentIndex(8);
    // Focus moves to another control after each change, and only then is the step name checked.
    sink->setFocus();
    EXPECT_EQ(action("MenuEdit_Undo")->text(), QStringLiteral("&Undo SQL"));

    beep->setFocus();
    beep->click();
    sink->setFocus();
    EXPECT_EQ(action("MenuEdit_Undo")->text(), QStringLiteral("&Undo Key Beep"));

    frequency->setFocus();
    frequency->setText(QStringLiteral("145.5"));
    sink->setFocus();
    EXPECT_EQ(action("MenuEdit_Undo")->text(), QStringLiteral("&Undo RX Frequency of VFO B"));

    // Three undos take back the three steps in reverse order. This brings back SQL 5 and Beep 1
    // and reaches the clean state, so the history is no longer modified.
    action("MenuEdit_Undo")->trigger();
    action("MenuEdit_Undo")->trigger();
    action("MenuEdit_Undo")->trigger();
    EXPECT_EQ(program.model.get(cp::SQL), 5u);
    EXPECT_EQ(sql->currentIndex(), 5) << "the box shows the undone value";
    EXPECT_EQ(program.model.get(cp::Beep), 1u);
    EXPECT_FALSE(program.history.isModified());
}

TEST_F(UndoWindowTest, TheTitleMarksAChangedCodeplugUntilSavedOrUndoneBack)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new — LT-4402"));
    fill(1, 1, 145000000);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new* — LT-4402"));
    action("MenuEdit_Undo")->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new — LT-4402"));
    // Redo changes the codeplug again, so the save below writes a changed codeplug.
    action("MenuEdit_Redo")->trigger();

    {
        // The script answers the save dialog with a path, and its scope ends before the later
        // triggers.
        ModalScript script;
        script.saveFile(dir.filePath(QStringLiteral("saved.Kvf")));
        ASSERT_TRUE(window->MenuFile_SaveClick());
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("saved.Kvf — LT-4402"));
    EXPECT_TRUE(action("MenuEdit_Undo")->isEnabled()) << "saving keeps the steps";
    action("MenuEdit_Undo")->trigger();
    // After saving, the saved bytes are the clean state, so undoing past them marks the title
    // changed.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("saved.Kvf* — LT-4402")) << "the saved codeplug is the clean one now";
}

TEST_F(UndoWindowTest, NewOpenAndNewBandLimitsStartAFreshHistory)
{
    const QString path = dir.filePath(QStringLiteral("plug.Kvf"));
    ASSERT_TRUE(SaveCodeplugFile(path, program.model).isEmpty());
    // Each case runs a command that must drop both the undo and redo steps and clear the '*' mark.
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"New", [&] { ModalScript script; script.answer(mrNo); window->MenuFile_NewClick(); }},
        {"Open", [&] { ModalScript script; script.answer(mrNo).openFile(path); window->MenuFile_OpenClick(); }},
        {"new band limits",
         [&] {
             // The adjustment hook stands in for the service dialog. It raises UBandMax to
             // 480000000, resets the codeplug defaults and refreshes, which counts as new band
             // limits.
             window->onAdjustment = [](TForm1& form) {
                 form.program().model.bands.UBandMax = 480000000;
                 form.program().model.SetCodeplugDefaults();
                 form.FullRefresh();
             };
             window->MenuAdjustmentClick();
         }},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh fill, so Undo is enabled before the command runs.
        fill(5, 6, 146000000);
        ASSERT_TRUE(action("MenuEdit_Undo")->isEnabled()) << c.what;
        c.run();
        EXPECT_FALSE(action("MenuEdit_Undo")->isEnabled()) << c.what;
        EXPECT_FALSE(action("MenuEdit_Redo")->isEnabled()) << c.what;
        EXPECT_FALSE(window->windowTitle().contains(QLatin1Char('*'))) << c.what;
    }

    // A hook that changes nothing must leave the history alone.
    window->onAdjustment = [](TForm1&) {};
    fill(5, 6, 146000000);
    window->MenuAdjustmentClick();
    EXPECT_TRUE(action("MenuEdit_Undo")->isEnabled()) << "a service dialog that changed no band limits keeps the steps";
}

TEST_F(UndoWindowTest, TheRowCommandsAreOnTheEditMenuAfterUndoAndRedo)
{
    QStringList names;
    // Separators are skipped, so the positions checked below count only actions: the first four,
    // then Read, Write and Verify at 15 to 17.
    for (QAction* item : window->findChild<QMenu*>(QStringLiteral("MenuEdit"))->actions())
        if (!item->isSeparator())
            names << item->objectName();
    EXPECT_EQ(names.mid(0, 4), (QStringList{"MenuEdit_Undo", "MenuEdit_Redo", "MenuEdit_Cut", "MenuEdit_Copy"}));
    EXPECT_TRUE(names.contains(QStringLiteral("MenuEdit_SortByName")));
    EXPECT_EQ(names.mid(15, 3), (QStringList{"MenuEdit_Read", "MenuEdit_Write", "MenuEdit_Verify"}));

    // Find and Go to bring the channel page to the front.
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl_Home"));
    pages->setCurrentIndex(1);
    ModalHandlers answer;
    // Any dialog is answered OK at once, so the Go to channel dialog does not block the test.
    answer.dialog = [](QDialog&) { return int(mrOK); };
    ModalHandlersGuard guard(std::move(answer));
    action("MenuEdit_GoToChannel")->trigger();
    EXPECT_EQ(pages->currentIndex(), 0);
}

// --- the recovery copy -----------------------------------------------------------

namespace {

class RecoveryTest : public UndoWindowTest {
protected:
    void SetUp() override
    {
        UndoWindowTest::SetUp();
        // The keeper is created after the base fixture has built the window it watches, and it
        // uses this fixture's own clock.
        keeper = new RecoveryKeeper(*window, clock, copyPath);
    }

    // The copy goes into a data subfolder of the temporary folder, so writing it must create that
    // folder.
    QString copyPath = dir.filePath(QStringLiteral("data/recovery.kvf"));
    VirtualClock clock;
    RecoveryKeeper* keeper = nullptr;
};

} // namespace

TEST_F(RecoveryTest, ACopyIsWrittenAFewSecondsAfterAChangeAndRemovedWhenSaved)
{
    fill(1, 2, 145000000);
    // One millisecond before kDelayMs there is no file yet. The change made then does not restart
    // the delay, so one more millisecond writes the copy.
    clock.advance(RecoveryKeeper::kDelayMs - 1);
    EXPECT_FALSE(QFile::exists(copyPath));
    fill(3, 3, 145500000);
    clock.advance(1);
    ASSERT_TRUE(QFile::exists(copyPath)) << "a change while one is pending does not put the copy off";
    CodeplugModel copy;
    ASSERT_TRUE(ReadRecoveryCopy(copyPath, copy));
    // The copy holds the current bytes, including the change made while the first was pending.
    EXPECT_EQ(Block(copy.block().begin(), copy.block().end()), bytes());

    fill(4, 4, 146000000);
    // A later change writes a new copy after its own delay.
    clock.advance(RecoveryKeeper::kDelayMs);
    ASSERT_TRUE(ReadRecoveryCopy(copyPath, copy));
    EXPECT_TRUE(copy.IsChannelUsed(4));
    EXPECT_EQ(copy.channel(4).RxFreq(), 146000000u);

    ModalScript script;
    script.saveFile(dir.filePath(QStringLiteral("saved.Kvf")));
    ASSERT_TRUE(window->MenuFile_SaveClick());
    // Saving removes the copy at once. Advancing the clock afterwards writes nothing, because no
    // change is pending.
    EXPECT_FALSE(QFile::exists(copyPath));
    clock.advance(RecoveryKeeper::kDelayMs);
    EXPECT_FALSE(QFile::exists(copyPath)) << "nothing is kept for a saved codeplug";
}

TEST_F(RecoveryTest, UndoingBackToTheCleanCodeplugOrAnExitRemovesTheCopy)
{
    fill(1, 2, 145000000);
    clock.advance(RecoveryKeeper::kDelayMs);
    ASSERT_TRUE(QFile::exists(copyPath));
    action("MenuEdit_Undo")->trigger();
    // Undoing back to the clean codeplug removes the copy without waiting for the clock.
    EXPECT_FALSE(QFile::exists(copyPath));

    action("MenuEdit_Redo")->trigger();
    clock.advance(RecoveryKeeper::kDelayMs);
    ASSERT_TRUE(QFile::exists(copyPath));
    // discard removes the copy, as the test name says is done on exit.
    keeper->discard();
    EXPECT_FALSE(QFile::exists(copyPath));
}

TEST_F(RecoveryTest, ACopyLeftBehindIsOfferedWithItsTimeAndRestoredAsChanged)
{
    CodeplugModel crashed;
    FillSampleCodeplug(crashed);
    crashed.channel(7).setChName(QByteArrayLiteral("RECOVERED"));
    ASSERT_TRUE(WriteRecoveryCopy(copyPath, crashed).isEmpty());
    // The question quotes the copy file's modification time in this format.
    const QString when = QFileInfo(copyPath).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    {
        ModalScript script;
        // Cancel declines: the copy is deleted and the model is left as it was.
        script.answer(mrCancel);
        keeper->offerRestore();
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_EQ(script.shown[0].message,
                  QStringLiteral("The program did not end normally. A copy of the codeplug with its unsaved changes was kept at %1. Restore it?").arg(when));
        EXPECT_FALSE(QFile::exists(copyPath)) << "declining deletes the copy";
        EXPECT_NE(program.model.channel(7).ChName(), QByteArrayLiteral("RECOVERED"));
    }

    ASSERT_TRUE(WriteRecoveryCopy(copyPath, crashed).isEmpty());
    ModalScript script;
    script.answer(mrOK);
    keeper->offerRestore();
    // OK loads the copy's exact bytes, and the grid shows the name set in channel 7.
    EXPECT_EQ(Block(program.model.block().begin(), program.model.block().end()), Block(crashed.block().begin(), crashed.block().end()));
    EXPECT_EQ(window->channelPage()->cellText(12, 7), QStringLiteral("RECOVERED"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new* — LT-4402")) << "restored, not saved";
    // The restore is not an undo step, so Undo stays disabled while the title is marked changed.
    EXPECT_FALSE(action("MenuEdit_Undo")->isEnabled());
}

TEST_F(RecoveryTest, ACopyThatIsNoCodeplugIsDeletedWithAMessage)
{
    QDir().mkpath(QFileInfo(copyPath).absolutePath());
    QFile broken(copyPath);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a codeplug");
    broken.close();
    const Block before = bytes();

    ModalScript script;
    script.answer(mrOK);
    keeper->offerRestore();
    // Two boxes are shown: the second says the copy could not be read and was deleted, and the
    // model bytes are unchanged.
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[1].message, QStringLiteral("The kept copy of the codeplug cannot be read; it was deleted."));
    EXPECT_FALSE(QFile::exists(copyPath));
    EXPECT_EQ(bytes(), before);

    ModalScript none;
    keeper->offerRestore();
    // With no copy left, offerRestore shows no box at all.
    EXPECT_TRUE(none.shown.empty()) << "no copy, no question";
}

