/*
 * Tests where the main window opens and how it sizes. PlaceOnScreen is checked on its own, as a
 * function from a kept placement, a first-start size and a screen area to a rectangle. The other
 * tests build a TForm1 over a Program whose configuration file lives in a fresh temporary
 * directory. They check that the placement round-trips through its own file section, that
 * WriteConfiguration keeps the normal geometry and the maximised state, and that the grid, status
 * bar and scrolling options page fit on a small screen in every interface language.
 */
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "app/WindowPlacement.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "support/TextFiles.h"
#include "ui/AppLang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace lt;
using lt::test::ReadLatin1;
using lt::test::WriteLatin1;

namespace {

// Passed to LoadProgramState as the system locale, so what loads does not depend on the machine
// running the tests.
const QLocale kMainlandSystem(QLocale::Chinese, QLocale::China);

std::string show(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class WindowPlacementTest : public ::testing::Test {
protected:
    // Every fixture test starts in interface language 0 with the settings agreeing, so captions
    // and widths are the same on each run; TearDown sets language 1 back.
    void SetUp() override
    {
        AppLang().SetInterfaceLanguage(0);
        program.settings.Language = 0;
    }
    void TearDown() override { AppLang().SetInterfaceLanguage(1); }

    std::unique_ptr<TForm1> makeWindow()
    {
        auto window = std::make_unique<TForm1>(program, path());
        window->FullRefresh();
        return window;
    }
    // The file sits in the per-test temporary directory, so each test starts with no configuration
    // file at all.
    QString path() const { return dir.filePath(QStringLiteral("_config.ini")); }

    QTemporaryDir dir;
    Program program;
};

} // namespace

TEST(PlaceOnScreen, TheKeptPlaceStaysOnTheScreenAndAFirstStartIsCentred)
{
    const QSize first(1050, 626);
    const QRect wide(0, 0, 1366, 700);
    const QRect scaled(0, 0, 1093, 560); // 1366 x 768 at 125 %, less panel and frame
    const QRect right(1920, 0, 1280, 680); // a second screen right of the first
    // Worked from the table: a first start centres 1050 x 626 in 1366 x 700 at ((1366-1050)/2,
    // (700-626)/2) = (158, 37); on the 560-high area the height is cut to 560; a kept left of 1000
    // with width 900 would end at 1900, so it moves to 1366 - 900 = 466; on the second screen the
    // bottom 100 + 600 = 700 passes 680, so the top becomes 80.
    const struct {
        const char* what;
        WindowPlacement kept;
        QRect area;
        QRect placed;
    } cases[] = {
        {"first start, room to spare", {}, wide, QRect(158, 37, 1050, 626)},
        {"first start, low screen", {}, scaled, QRect(22, 0, 1050, 560)},
        {"kept place on the screen", {100, 50, 900, 500, false}, wide, QRect(100, 50, 900, 500)},
        {"kept place past the right edge", {1000, 50, 900, 500, false}, wide, QRect(466, 50, 900, 500)},
        {"kept place above and left of the screen", {-200, -80, 900, 500, true}, wide, QRect(0, 0, 900, 500)},
        {"kept size larger than the screen", {10, 10, 1600, 1000, false}, scaled, QRect(0, 0, 1093, 560)},
        {"kept on a second screen", {2000, 100, 800, 600, false}, right, QRect(2000, 80, 800, 600)},
    };
    for (const auto& c : cases) {
        const QRect placed = PlaceOnScreen(c.kept, first, c.area);
        EXPECT_EQ(placed, c.placed) << c.what << ": " << show(placed);
        // Checked apart from the exact rectangle, so a wrong expected value in the table cannot
        // hide a placement off the screen.
        EXPECT_TRUE(c.area.contains(placed)) << c.what;
    }
}

TEST_F(WindowPlacementTest, TheWindowsPlaceHasASectionOfItsOwnOnceItIsKnown)
{
    // With no file yet the placement is unknown, and writing then leaves out the [window] section
    // entirely.
    LoadProgramState(program, path(), kMainlandSystem);
    EXPECT_FALSE(program.settings.window.known()) << "nothing is known before the first exit";
    WriteConfigFile(path(), program.settings, program.model.bands);
    EXPECT_FALSE(ReadLatin1(path()).contains(QStringLiteral("[window]")));

    // The second place lies far off any screen, yet it must come back exactly, so neither saving
    // nor loading fits it to a screen.
    const WindowPlacement places[] = {{40, 30, 1200, 700, true}, {-300, 2000, 640, 480, false}};
    for (const WindowPlacement& place : places) {
        program.settings.window = place;
        WriteConfigFile(path(), program.settings, program.model.bands);
        Program next;
        LoadProgramState(next, path(), kMainlandSystem);
        EXPECT_EQ(next.settings.window, place) << place.left;
        EXPECT_EQ(next.settings.rowHeights, program.settings.rowHeights) << "the other keys are as before";
    }
    const QString text = ReadLatin1(path());
    // The file ends up holding the last place, with false written as Maximized=0.
    EXPECT_TRUE(text.contains(QStringLiteral("[window]\nLeft=-300\nTop=2000\nWidth=640\nHeight=480\nMaximized=0\n")))
        << text.toStdString();

    // A width of 0 makes the whole placement unknown, even with the other keys present.
    WriteLatin1(path(), QStringLiteral("[window]\nLeft=10\nTop=10\nWidth=0\nHeight=500\n"));
    Program broken;
    LoadProgramState(broken, path(), kMainlandSystem);
    EXPECT_FALSE(broken.settings.window.known()) << "a place without a size is no place";
}

TEST_F(WindowPlacementTest, TheWindowResizesAndTheGridShowsTheRowsThatFit)
{
    auto window = makeWindow();
    EXPECT_LT(window->minimumSize().width(), window->maximumSize().width());
    EXPECT_LT(window->minimumSize().height(), window->maximumSize().height());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    auto* grid = window->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    window->show();
    int rowsBefore = 0;
    for (int height : {500, 700, 900}) {
        window->resize(1100, height);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), QSize(1100, height));
        // rowAt of the viewport's bottom pixel gives the last row at least partly shown; -1 means
        // that pixel lies below the last row, so every row fits and the full row count is used.
        const int lastRow = grid->rowAt(grid->viewport()->height() - 1);
        const int rows = lastRow < 0 ? grid->model()->rowCount() : lastRow + 1;
        EXPECT_GT(rows, rowsBefore) << "a taller window shows more channels, at " << height;
        rowsBefore = rows;
        EXPECT_TRUE(window->rect().contains(window->statusBar()->geometry())) << height;
    }
}

TEST_F(WindowPlacementTest, SizePlaceAndMaximisedStateComeBackAtTheNextStart)
{
    {
        auto window = makeWindow();
        window->show();
        window->setGeometry(50, 70, 640, 420);
        QApplication::processEvents();
        window->WriteConfiguration();
    }
    EXPECT_EQ(program.settings.window, (WindowPlacement{50, 70, 640, 420, false}));
    ReadConfigFile(path(), program.settings, program.model.bands);
    {
        auto window = makeWindow();
        EXPECT_EQ(window->geometry(), QRect(50, 70, 640, 420));
        EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
        window->show();
        // After maximising, the saved placement must still carry the normal-window width of 640,
        // not the maximised one.
        window->showMaximized();
        QApplication::processEvents();
        window->WriteConfiguration();
    }
    EXPECT_TRUE(program.settings.window.maximised);
    EXPECT_EQ(program.settings.window.width, 640) << "the size as a normal window is kept";
    ReadConfigFile(path(), program.settings, program.model.bands);
    auto window = makeWindow();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    window->show();
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(640, 420)) << "restored from maximised to the kept size";
}

// A 1280 x 720 screen, or 1366 x 768 at 125 %, leaves about 1090 x 560 for the
// client area: the status bar stays in the window and every control of the
// options page can be scrolled into view.
TEST_F(WindowPlacementTest, OnASmallScreenNothingIsCutAndTheOptionsPageScrolls)
{
    for (int language : {0, 1, 2}) {
        program.settings.Language = language;
        AppLang().SetInterfaceLanguage(language);
        auto window = makeWindow();
        window->show();
        window->resize(1090, 560);
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl_Home"));
        auto* options = window->findChild<QWidget*>(QStringLiteral("TabSheet_Option"));
        pages->setCurrentWidget(options);
        QApplication::processEvents();
        EXPECT_TRUE(window->rect().contains(window->statusBar()->geometry())) << language;
        EXPECT_TRUE(window->rect().contains(pages->geometry())) << language;

        auto* scroll = options->findChild<QScrollArea*>(QStringLiteral("OptionsScroll"));
        ASSERT_NE(scroll, nullptr);
        int controls = 0;
        // Only named, visible combo boxes, line edits and buttons count; each is scrolled into
        // view with no margin and must then lie wholly inside the viewport.
        for (QWidget* control : options->findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)
                || qobject_cast<QAbstractButton*>(control);
            if (!isControl || control->objectName().isEmpty() || !control->isVisibleTo(options))
                continue;
            ++controls;
            scroll->ensureWidgetVisible(control, 0, 0);
            QApplication::processEvents();
            const QRect placed(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(placed))
                << language << ' ' << control->objectName().toStdString() << " at " << show(placed);
        }
        // Guards against the loop passing because it found no controls.
        EXPECT_GT(controls, 50) << language;
        // The longest hint in the status bar does not widen the window.
        window->activateWindow();
        // Focus needs an active window; focusing cbSCAN fills the status hint, and that text must
        // not widen the window past 1090.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->findChild<QWidget*>(QStringLiteral("cbSCAN"))->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("StatusHint"))->text().isEmpty()) << language;
        EXPECT_EQ(window->width(), 1090) << language;
    }
}
