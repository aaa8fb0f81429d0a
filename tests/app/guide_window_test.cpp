/*
 * Drives the user guide window through the main window as a user would: picking a language on the
 * menu, pressing F1, clicking contents entries and heading links, searching and resizing. The
 * guide window is found as a child of the main window, and helpers reach its parts by object name.
 * Keyboard input needs an active main window, so SetUp and every language change focus it again.
 * Tear-down resets the shared interface language so later tests do not inherit it.
 */
#include "app/GuideDocument.h"
#include "app/MainWindow.h"
#include "app/UserGuideWindow.h"
#include "program/Program.h"
#include "support/MainWindowRig.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>


using namespace lt;

namespace {

// An interface language: its item on the Language menu, and the folder of the
// guide written in it.
struct Language {
    // The object name of the QAction on the Language menu.
    const char* menuItem;
    const char* folder;
};
const Language kLanguages[] = {
    {"MenuLanguage_En", "en"}, {"MenuLanguage_Chs", "zh-hans"}, {"MenuLanguage_Cht", "zh-hant"}};

// The title line of the guide's source in the repository.
QString writtenTitle(const char* folder)
{
    QFile file(QStringLiteral(LT_SOURCE_DIR "/docs/guide/") + QLatin1String(folder) + QStringLiteral("/guide.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Strips the first two characters, the "# " of a level-one heading, so the source must open
    // with that heading on its first line.
    return QString::fromUtf8(file.readLine()).trimmed().remove(0, 2);
}

class GuideWindowTest : public lt::test::MainWindowRig {
protected:
    void SetUp() override
    {
        MainWindowRig::SetUp();
        focusMainWindow();
    }
    void TearDown() override { AppLang().SetInterfaceLanguage(0); }

    void focusMainWindow()
    {
        window->show();
        window->activateWindow();
        // F1 goes to QApplication::focusWidget(), which is null until the window is really active;
        // the assert stops the test here instead of sending a key to nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void pressF1() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }
    // Chooses the language on the main window's menu, then presses F1 there.
    void pressF1In(const Language& language)
    {
        // Triggering the menu item can move focus away, so the window is focused again before F1.
        window->findChild<QAction*>(QString::fromLatin1(language.menuItem))->trigger();
        focusMainWindow();
        pressF1();
    }
    // The guide window is a child of the main window, so it is found without keeping a pointer; an
    // empty list means none is open.
    QList<UserGuideWindow*> guides() const { return window->findChildren<UserGuideWindow*>(); }
    template <typename Widget>
    Widget* part(const char* name) const
    {
        // Null when no guide window is open or none of its children has that object name.
        return guides().isEmpty() ? nullptr : guides().front()->findChild<Widget*>(QString::fromLatin1(name));
    }
    QTextBrowser* text() const { return part<QTextBrowser>("GuideText"); }
    // The text of the paragraph holding the cursor, used to tell which heading a jump landed on.
    QString currentBlock() const { return text()->textCursor().block().text(); }
};

} // namespace

TEST_F(GuideWindowTest, F1OpensTheGuideInTheInterfaceLanguage)
{
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        pressF1In(language);

        // pressF1In runs once per language on the same main window, so by the third pass F1 has
        // been pressed three times.
        ASSERT_EQ(guides().size(), 1) << "one guide window, however often F1 is pressed";
        UserGuideWindow* guide = guides().front();
        EXPECT_TRUE(guide->isVisible());
        EXPECT_EQ(guide->windowTitle(), AddedText(Added::UserGuide));
        EXPECT_FALSE(guide->windowTitle().isEmpty());
        // Only the path of the resource URL is compared, here "/guide/<folder>/guide.md".
        EXPECT_EQ(text()->source().path(), QStringLiteral("/guide/%1/guide.md").arg(QLatin1String(language.folder)));
        QTreeWidget* contents = part<QTreeWidget>("GuideContents");
        ASSERT_GT(contents->topLevelItemCount(), 1);
        // The contents' first entry is the document's title heading.
        EXPECT_EQ(contents->topLevelItem(0)->text(0), writtenTitle(language.folder));
        EXPECT_EQ(contents->headerItem()->text(0), AddedText(Added::GuideContents));
        QAction* item = window->findChild<QAction*>(QStringLiteral("MenuUserGuide"));
        // The menu caption may carry an '&' mnemonic and more text after the guide's name, so the
        // marks are removed and only the start is compared.
        EXPECT_TRUE(QString(item->text()).remove(QLatin1Char('&')).startsWith(AddedText(Added::UserGuide)));
    }
}

TEST_F(GuideWindowTest, AnOpenGuideFollowsALanguageChangeAndKeepsItsPlaceOtherwise)
{
    pressF1();
    ASSERT_EQ(guides().size(), 1);
    QTreeWidget* contents = part<QTreeWidget>("GuideContents");
    // Clicking the last entry scrolls down the document, giving a scroll position above zero that
    // a reset would lose.
    QTreeWidgetItem* last = contents->topLevelItem(contents->topLevelItemCount() - 1);
    emit contents->itemClicked(last, 0);
    const int place = text()->verticalScrollBar()->value();
    EXPECT_GT(place, 0);

    // A refresh in the same language (after a read, say) leaves the reader
    // where they were.
    window->FullRefresh();
    // With the language unchanged, a full refresh must leave both scroll position and cursor as
    // they were.
    EXPECT_EQ(text()->verticalScrollBar()->value(), place);
    EXPECT_EQ(currentBlock(), last->text(0));

    QLineEdit* search = part<QLineEdit>("GuideSearch");
    search->insert(QStringLiteral("radio"));
    QTest::keyClick(search, Qt::Key_Return);
    // Return in the search box runs the search and marks each hit as an extra selection.
    ASSERT_FALSE(text()->extraSelections().isEmpty());

    window->findChild<QAction*>(QStringLiteral("MenuLanguage_Cht"))->trigger();
    EXPECT_TRUE(text()->extraSelections().isEmpty()) << "no marks of an English search on the Chinese text";
    // The switch reloads the document written in the new language.
    EXPECT_EQ(text()->source().path(), QStringLiteral("/guide/zh-hant/guide.md"));
    EXPECT_EQ(guides().front()->windowTitle(), AddedText(Added::UserGuide));
    EXPECT_EQ(part<QTreeWidget>("GuideContents")->topLevelItem(0)->text(0), writtenTitle("zh-hant"));
}

TEST_F(GuideWindowTest, EveryEntryOfTheContentsAndEveryHeadingLinkLeadsToItsHeading)
{
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        pressF1In(language);
        QTreeWidget* contents = part<QTreeWidget>("GuideContents");
        QList<QTreeWidgetItem*> entries;
        for (int n = 0; n < contents->topLevelItemCount(); ++n) {
            entries.append(contents->topLevelItem(n));
            for (int child = 0; child < contents->topLevelItem(n)->childCount(); ++child)
                entries.append(contents->topLevelItem(n)->child(child));
        }
        // Entries are taken two levels deep, top-level items and their direct children, and must
        // match the document's headings one for one.
        const QList<GuideHeading> headings = GuideHeadings(*text()->document());
        ASSERT_EQ(entries.size(), headings.size());
        // Backwards, so each entry moves the cursor somewhere new.
        for (qsizetype n = entries.size() - 1; n >= 0; --n) {
            // Emitting itemClicked runs the window's handler just as a mouse click would.
            emit contents->itemClicked(entries[n], 0);
            EXPECT_EQ(currentBlock(), entries[n]->text(0));
        }
        for (const GuideHeading& heading : headings) {
            // Links of the form "#anchor" use the names HeadingAnchor makes from each heading's
            // text; the cursor must land at the start of that heading's block.
            emit text()->anchorClicked(QUrl(QLatin1Char('#') + HeadingAnchor(heading.text)));
            EXPECT_EQ(text()->textCursor().block().position(), heading.position) << heading.text.toStdString();
        }
        const int before = text()->textCursor().position();
        emit text()->anchorClicked(QUrl(QStringLiteral("#no-such-heading")));
        // An anchor that names no heading leaves the cursor where it was.
        EXPECT_EQ(text()->textCursor().position(), before);
    }
}

TEST_F(GuideWindowTest, SearchCountsMarksAndStepsThroughEveryPlaceGoingRound)
{
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        pressF1In(language);
        QLineEdit* search = part<QLineEdit>("GuideSearch");
        QLabel* state = part<QLabel>("GuideSearchState");
        EXPECT_EQ(search->placeholderText(), AddedText(Added::GuideSearch));

        // Every chapter's title is found at least where it stands.
        const QList<GuideHeading> headings = GuideHeadings(*text()->document());
        // The last heading's text appears at least once, where the heading stands, whatever the
        // language.
        const QString word = headings.back().text;
        const QString plain = text()->document()->toPlainText();
        // The expected number of hits comes from the plain text with case ignored, matching how
        // the search compares.
        const int places = static_cast<int>(plain.count(word, Qt::CaseInsensitive));
        ASSERT_GE(places, 1);

        search->clear();
        search->insert(word);
        QList<int> visited;
        // places + 1 presses: each place once, then one more that must wrap round to the first.
        for (int n = 0; n < places + 1; ++n) {
            QTest::keyClick(search, Qt::Key_Return);
            EXPECT_EQ(text()->textCursor().selectedText().toLower(), word.toLower());
            visited.append(text()->textCursor().selectionStart());
        }
        EXPECT_EQ(state->text(), AddedText(Added::GuideMatches).arg(places));
        EXPECT_EQ(text()->extraSelections().size(), places);
        // One more than there are places comes back round to the first.
        EXPECT_EQ(visited.back(), visited.front());
        // visited has places + 1 entries with the first repeated at the end, so places distinct
        // starts mean every hit was visited once.
        EXPECT_EQ(QSet<int>(visited.begin(), visited.end()).size(), places);

        // Previous goes back the way Next came.
        if (places > 1) {
            part<QToolButton>("GuidePrevious")->click();
            // The cursor is at visited[places], which equals visited[0], so one step back must
            // land on the last hit, visited[places - 1].
            EXPECT_EQ(text()->textCursor().selectionStart(), visited[places - 1]);
        }

        const QTextCursor before = text()->textCursor();
        search->clear();
        // A string found in no guide text; keyClicks types it key by key rather than inserting it.
        QTest::keyClicks(search, QStringLiteral("qqzx-nowhere"));
        part<QToolButton>("GuideNext")->click();
        EXPECT_EQ(state->text(), AddedText(Added::GuideNoMatch));
        EXPECT_TRUE(text()->extraSelections().isEmpty());
        // A search with no hit clears the marks and shows the no-match text but leaves the cursor.
        EXPECT_EQ(text()->textCursor().position(), before.position());
    }
}

TEST_F(GuideWindowTest, PicturesShrinkToTheTextsWidthInProportionAndNeverGrow)
{
    pressF1();
    ASSERT_EQ(guides().size(), 1);
    UserGuideWindow* guide = guides().front();
    const struct {
        int windowWidth;
        bool roomForEvery; // every picture fits at its own size
    } widths[] = {{640, false}, {2200, true}, {800, false}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.windowWidth);
        guide->resize(w.windowWidth, 600);
        // Delivers the posted resize events, so the guide rescales its pictures before the formats
        // are read.
        QCoreApplication::sendPostedEvents();
        int pictures = 0;
        for (QTextBlock block = text()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().charFormat().isImageFormat())
                    continue;
                ++pictures;
                const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
                // The natural image is read straight from resources: ":" followed by the image
                // name resolved against the document's source path.
                const QImage natural(QLatin1Char(':') + text()->source().resolved(QUrl(format.name())).path());
                ASSERT_FALSE(natural.isNull()) << format.name().toStdString();
                EXPECT_LE(format.width(), text()->viewport()->width());
                EXPECT_LE(format.width(), natural.width());
                // Width and height are floating point, so the shown aspect ratio is compared with
                // the natural one within 0.01.
                EXPECT_NEAR(format.height() / format.width(), static_cast<double>(natural.height()) / natural.width(), 0.01);
                // The text draws the picture at its own size, scaled beforehand
                // with smoothing, not shrunk while painting.
                const QVariant drawn = text()->document()->resource(QTextDocument::ImageResource, QUrl(format.name()));
                // The resource under the image's name must already be the scaled image, rounded to
                // whole pixels, so painting needs no further scaling.
                EXPECT_EQ(drawn.value<QImage>().size(), QSize(qRound(format.width()), qRound(format.height())));
                if (w.roomForEvery) {
                    EXPECT_EQ(format.width(), natural.width());
                }
            }
        }
        EXPECT_GT(pictures, 0);
        // Nothing of the guide makes the reader scroll sideways.
        QCoreApplication::processEvents();
        // processEvents lets the layout settle before the horizontal scroll range is read; a
        // maximum of zero means nothing is wider than the view.
        EXPECT_EQ(text()->horizontalScrollBar()->maximum(), 0);
    }
}
