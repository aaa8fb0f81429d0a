#include "channel_page_fixture.h"

#include "codeplug/ToneTables.h"
#include "hid/TransferClock.h"

#include <QScrollBar>
#include <QToolTip>

#include <functional>
#include <vector>

using namespace lt;

namespace lt::test {
namespace {

// Channel 2 has a nonstandard decode tone (88.4); channels 3 to 60 are in use
// with standard tones, so the grid has rows to scroll through.
class ChannelHintTest : public ChannelPageTest {
protected:
    void SetUp() override
    {
        ChannelPageTest::SetUp();
        page->setHintClock(clock);
        for (int n = 2; n <= 60; ++n)
            useChannel(n, 438000000);
        program.model.channel(2).setRxTone(884, kToneCtcss);
        page->StringGridUpdateRow(2);
    }

    QLabel* mark() const { return find<QLabel>("sTiShi_0"); }
    bool mouseHintShown() const { return !grid()->toolTip().isEmpty(); }

    // The tone editor commits 88.4 on channel 2, as the user types it.
    void markChannel2()
    {
        doubleClick(3, 2);
        QTest::keyClicks(toneBox(), "88.4");
        leaveEditor();
        ASSERT_TRUE(mark()->isVisible());
    }

    void pointerLeavesTheGrid()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(grid()->viewport(), &leave);
    }

    struct Way {
        const char* what;
        std::function<void()> act;
    };

    // Each way a hint is to go away.
    std::vector<Way> waysToGo()
    {
        QScrollBar* rows = grid()->verticalScrollBar();
        return {
            {"its time runs out", [this] { clock.advance(ChannelPage::kHintMs); }},
            {"the pointer moves to another cell", [this] { mouseOver(5, 7); }},
            {"the pointer leaves the grid", [this] { pointerLeavesTheGrid(); }},
            {"the current cell moves", [this] { page->setCurrentCell(3, 9); }},
            {"the grid scrolls", [rows] { rows->setValue(rows->value() + 3); }},
        };
    }

    VirtualClock clock;
};

} // namespace

TEST_F(ChannelHintTest, TheNonstandardMarkGoesWhenItsCellIsLeftOrItsTimeRunsOut)
{
    for (const Way& way : waysToGo()) {
        grid()->verticalScrollBar()->setValue(0);
        page->setCurrentCell(3, 2);
        markChannel2();
        mouseOver(3, 2);
        EXPECT_TRUE(mark()->isVisible()) << "the pointer over its own cell keeps it: " << way.what;
        way.act();
        EXPECT_FALSE(mark()->isVisible()) << way.what;
    }
}

TEST_F(ChannelHintTest, TheMouseHintGoesWhenThePointerLeavesItsCellOrItsTimeRunsOut)
{
    for (const Way& way : waysToGo()) {
        grid()->verticalScrollBar()->setValue(0);
        page->setCurrentCell(1, 2);
        mouseOver(6, 6);
        mouseOver(3, 2);
        ASSERT_TRUE(mouseHintShown()) << way.what;
        EXPECT_TRUE(QToolTip::isVisible()) << way.what;
        EXPECT_EQ(QToolTip::text(), grid()->toolTip()) << way.what;
        way.act();
        // Qt fades the tip out over a moment of its own; what stays behind
        // is the grid's tooltip, which would bring it back.
        EXPECT_FALSE(mouseHintShown()) << way.what;
    }
}

TEST_F(ChannelHintTest, TheHintsStayForAFewSecondsAndComeBackWhenThePointerReturns)
{
    page->setCurrentCell(3, 2);
    markChannel2();
    clock.advance(ChannelPage::kHintMs - 1);
    EXPECT_TRUE(mark()->isVisible()) << "a few seconds to read it";
    clock.advance(1);
    EXPECT_FALSE(mark()->isVisible());

    mouseOver(3, 2);
    ASSERT_TRUE(mouseHintShown());
    clock.advance(ChannelPage::kHintMs);
    EXPECT_FALSE(mouseHintShown());
    mouseOver(3, 2);
    EXPECT_FALSE(mouseHintShown()) << "not again while the pointer rests on the cell";
    pointerLeavesTheGrid();
    mouseOver(3, 2);
    EXPECT_TRUE(mouseHintShown()) << "again once the pointer comes back";
}

} // namespace lt::test
