/*
 * Checks that a typed receive frequency the model cannot hold is stored at the radio's limit and
 * reported on the main window's status bar, not in a message box. The fixture builds the window on
 * a program, attaches StatusNotices to it with a VirtualClock, and types into the channel grid the
 * way a user does. Each test then advances the clock by hand, so the notice's lifetime is measured
 * in exact milliseconds rather than real time.
 */
#include "app/MainWindow.h"
#include "app/StatusNotices.h"
#include "editor/ChannelPage.h"
#include "hid/TransferClock.h"
#include "program/Program.h"
#include "support/ModalScript.h"
#include "ui/AppLang.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lt::test {
namespace {

// The main window with its status bar notices on a virtual clock, on screen
// (offscreen) so that typing reaches the grid's editors.
class StatusNoticesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English is set before the window is built, so the window's texts and the expected status
        // strings match; TearDown sets it again so no test leaves another language behind.
        AppLang().SetInterfaceLanguage(0);
        window = std::make_unique<TForm1>(program, dir.filePath(QStringLiteral("_config.ini")));
        // The notices run on the virtual clock, so they expire only when a test calls
        // clock.advance.
        notices = std::make_unique<StatusNotices>(*window, clock);
        window->FullRefresh();
        window->show();
        window->activateWindow();
        // The window must be active, or the key clicks sent below would not reach the grid's
        // editors.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { AppLang().SetInterfaceLanguage(0); }

    // Types a receive frequency into an empty row, as the user does.
    void typeReceiveFrequency(int row, const char* text)
    {
        ChannelPage* page = window->channelPage();
        // Column 1 is the receive-frequency column; the expected RxFreq of the same channel
        // changing bears this out.
        page->setCurrentCell(1, row);
        page->focusGrid();
        auto* grid = window->findChild<QTableView*>(QStringLiteral("StringGrid1"));
        // The first key press goes to the grid, which opens the cell editor Edit_ChFreq; the rest
        // of the text is typed into that editor, and Return commits it.
        QTest::keyClick(grid, text[0]);
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("Edit_ChFreq"));
        QTest::keyClicks(edit, text + 1);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QString statusMessage() const { return window->statusBar()->currentMessage(); }

    // Members are destroyed in reverse order, so notices goes before the window it refers to, and
    // the window before the program it was built on.
    ModalScript script;
    VirtualClock clock;
    QTemporaryDir dir;
    Program program;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<StatusNotices> notices;
};

TEST_F(StatusNoticesWindow, AClampedFrequencyIsToldOnTheStatusBarForAFewSecondsWithoutAMessageBox)
{
    // 500 MHz is above what the radio holds, so 470000000 Hz is stored and the notice shows it as
    // 470.00000.
    typeReceiveFrequency(7, "500");

    EXPECT_EQ(program.model.channel(7).RxFreq(), 470000000u) << "the stored value is the radio's";
    EXPECT_EQ(statusMessage().toStdString(), "receive frequency of channel 7: typed \"500\", stored 470.00000");
    EXPECT_TRUE(script.shown.empty()) << "no message box";
    EXPECT_TRUE(script.errors.isEmpty());

    // The notice is still up one millisecond before kShownMs and is gone exactly at kShownMs.
    clock.advance(StatusNotices::kShownMs - 1);
    EXPECT_FALSE(statusMessage().isEmpty());
    clock.advance(1);
    EXPECT_TRUE(statusMessage().isEmpty());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("StatusPanel0"))->isVisible()) << "the status panel is back";
}

TEST_F(StatusNoticesWindow, ANewCorrectionReplacesTheShownOneAndGetsItsOwnTime)
{
    typeReceiveFrequency(7, "500");
    // Half the time has passed when channel 8 is typed. If the first notice's time were kept, it
    // would clear after only kShownMs/2 more; it still shows at kShownMs - 1 after the second
    // typing.
    clock.advance(StatusNotices::kShownMs / 2);
    typeReceiveFrequency(8, "100");
    // 100 MHz is below the lowest band, so it is stored as 136.00000.
    EXPECT_EQ(statusMessage().toStdString(), "receive frequency of channel 8: typed \"100\", stored 136.00000");
    clock.advance(StatusNotices::kShownMs - 1);
    EXPECT_FALSE(statusMessage().isEmpty());
    clock.advance(1);
    EXPECT_TRUE(statusMessage().isEmpty());
}

TEST_F(StatusNoticesWindow, AValueStoredAsTypedSaysNothing)
{
    // 438.5 lies inside a band and is stored as typed, 438500000 Hz, so no notice appears.
    typeReceiveFrequency(7, "438.5");
    EXPECT_EQ(program.model.channel(7).RxFreq(), 438500000u);
    EXPECT_TRUE(statusMessage().isEmpty());
}

} // namespace
} // namespace lt::test
