/*
 * Tests the main window's file commands on the FileWindowTest fixture. These include the Save /
 * Discard / Cancel question before the codeplug is replaced, Save and Save As, the recent-file
 * list kept in the config ini, opening from the command line or a drop, and the list of
 * out-of-range values shown on open. They also cover recovery copies shared by two running
 * programs, and the same question before a read from the radio. ModalScript queues answers and
 * file choices that the next message boxes and file dialogs take in order, and it records what was
 * shown in shown and fileRequests. Each expectation therefore depends on the order in which a
 * command raises its dialogs.
 */
#include "file_window_fixture.h"

#include "app/RecoveryKeeper.h"
#include "hid/TransferClock.h"
#include "program/ConfigFile.h"
#include "support/RadioRig.h"
#include "support/TransferDialogDriver.h"
#include "transfer/TransferEnvironment.h"
#include "program/RecoveryCopy.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include <functional>

namespace lt::test {
namespace {

using FileCommands = FileWindowTest;

// A failed load records a non-fatal failure naming the path but still returns the model, so the
// caller's comparison runs and reports too.
CodeplugModel LoadFrom(const QString& path)
{
    CodeplugModel model;
    EXPECT_TRUE(LoadCodeplugFile(path, model)) << path.toStdString();
    return model;
}

// Every command that replaces the codeplug asks Save / Discard / Cancel
// while it has unsaved changes, and goes on only when they were saved or
// discarded.
TEST_F(FileCommands, UnsavedChangesAreAskedAboutAndOnlyDroppedWhenSaidSo)
{
    // The sample is saved with 8 as its SQL value, which the wentOn checks of Open and OpenFile
    // look for.
    const QString other = savedSample(QStringLiteral("other.kvf"), 8);
    // run starts the command with the scripted answers in place; wentOn says whether the codeplug
    // was replaced or the window closed.
    struct Command {
        const char* name;
        std::function<void(ModalScript&)> run;
        std::function<bool()> wentOn;
    };
    // New counts as done when SQL is back at 5 and no channel is in use; Exit reports through
    // closed, the value close() returned.
    const std::vector<Command> commands = {
        {"New", [&](ModalScript&) { action("MenuFile_New")->trigger(); },
         [&] { return program.model.get(cp::SQL) == 5 && !program.model.AnyChannelUsed(); }},
        {"Open", [&](ModalScript& s) { s.openFile(other); action("MenuFile_Open")->trigger(); },
         [&] { return program.model.get(cp::SQL) == 8; }},
        {"OpenFile", [&](ModalScript&) { window->OpenFile(other); }, [&] { return program.model.get(cp::SQL) == 8; }},
        {"Exit", [&](ModalScript&) { closed = window->close(); }, [&] { return closed; }},
    };
    // Save only goes on when a file is also given; with the save dialog cancelled the command
    // stops like Cancel.
    const struct {
        const char* name;
        int answer;
        bool saveGiven; // a file is chosen in the save dialog
        bool goesOn;
    } answers[] = {
        {"Cancel", mrCancel, false, false},
        {"Discard", mrNo, false, true},
        {"Save", mrOK, true, true},
        {"SaveDialogCancelled", mrOK, false, false},
    };
    for (const Command& command : commands) {
        for (const auto& a : answers) {
            // The window is rebuilt through SetUp for every pair, so each command and answer
            // starts from the same edited codeplug.
            window.reset();
            SetUp();
            window->show();
            closed = false;
            const Block edited = bytes();
            const QString saved = path(QStringLiteral("saved-%1-%2.kvf").arg(QLatin1String(command.name), QLatin1String(a.name)));
            ModalScript script;
            script.answer(a.answer);
            if (a.saveGiven)
                script.saveFile(saved);
            command.run(script);

            ASSERT_FALSE(script.shown.empty()) << command.name << ' ' << a.name;
            // The first message is the unsaved-changes question, which appears as either of two
            // texts.
            EXPECT_TRUE(script.shown[0].message == AddedText(Added::UnsavedChanges) || script.shown[0].message == MainText(197))
                << command.name << ": " << script.shown[0].message.toStdString();
            EXPECT_EQ(command.wentOn(), a.goesOn) << command.name << ' ' << a.name;
            if (!a.goesOn) {
                // A stopped command must leave the codeplug bytes exactly as edited.
                EXPECT_EQ(bytes(), edited) << command.name << ' ' << a.name;
            }
            if (a.saveGiven) {
                // The saved file holds the edited bytes, so saving happens before the command
                // replaces or closes the codeplug.
                EXPECT_TRUE(std::ranges::equal(LoadFrom(saved).block(), edited)) << command.name << ": the changes were saved first";
            }
        }
    }
}

TEST_F(FileCommands, NothingUnsavedMeansNothingAsked)
{
    // startFresh clears the unsaved mark, so neither opening nor closing asks anything.
    program.history.startFresh();
    const QString other = savedSample(QStringLiteral("other.kvf"), 8);
    {
        ModalScript script;
        EXPECT_TRUE(window->OpenFile(other));
        EXPECT_TRUE(script.shown.empty());
    }
    window->show();
    ModalScript script;
    EXPECT_TRUE(window->close()) << "an unchanged codeplug closes at once";
    EXPECT_TRUE(script.shown.empty());
}

TEST_F(FileCommands, SaveGoesToTheCurrentFileAndSaveAsAsks)
{
    EXPECT_EQ(action("MenuFile_New")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(action("MenuFile_Open")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(action("MenuFile_Save")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(action("MenuFile_SaveAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // The star in the title marks unsaved changes; a codeplug with no file is titled "new".
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new* — LT-4402"));

    const QString club = savedSample(QStringLiteral("club.kvf"));
    {
        ModalScript script;
        // mrNo discards the fixture's edit so the open goes ahead.
        script.answer(mrNo).openFile(club);
        action("MenuFile_Open")->trigger();
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("club.kvf — LT-4402"));
    edit();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("club.kvf* — LT-4402"));
    {
        ModalScript script;
        action("MenuFile_Save")->trigger();
        // Save on a codeplug that already has a file writes it without a file dialog.
        EXPECT_TRUE(script.fileRequests.empty()) << "no dialog for the current file";
    }
    EXPECT_TRUE(std::ranges::equal(LoadFrom(club).block(), bytes()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("club.kvf — LT-4402"));

    const struct {
        const char* typed;
        const char* saved;
    } names[] = {{"copy", "copy.Kvf"}, {"copy2.kvf", "copy2.kvf"}, {"copy3.backup", "copy3.backup"}};
    for (const auto& n : names) {
        ModalScript script;
        script.saveFile(path(QString::fromLatin1(n.typed)));
        action("MenuFile_SaveAs")->trigger();
        ASSERT_EQ(script.fileRequests.size(), 1u);
        EXPECT_EQ(script.fileRequests[0].directory, dir.path()) << "the folder last used";
        EXPECT_EQ(script.fileRequests[0].defaultSuffix, QStringLiteral("Kvf"));
        EXPECT_TRUE(QFileInfo(path(QString::fromLatin1(n.saved))).isFile()) << n.typed;
        EXPECT_EQ(window->currentFile(), path(QString::fromLatin1(n.saved)));
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(n.saved) + QStringLiteral(" — LT-4402"));
    }

    ModalScript script;
    script.answer(mrOK); // nothing unsaved: "Clear all data ?"
    action("MenuFile_New")->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("new — LT-4402"));
    // An empty file name stands for a cancelled save dialog; the one request shows that Save asked
    // for a name.
    script.saveFile(QString());
    action("MenuFile_Save")->trigger();
    EXPECT_EQ(script.fileRequests.size(), 1u) << "after New, Save asks for a name";
}

TEST_F(FileCommands, RecentFilesAreKeptNewestFirstInTheirOwnSection)
{
    program.history.startFresh();
    const QString config = path(QStringLiteral("_config.ini"));
    CreateConfigFile(config, program.settings, program.model.bands);
    QStringList files;
    // Nine files are opened, each prepended, so files[0] is the newest and files[8] the oldest.
    for (int n = 1; n <= 9; ++n) {
        files.prepend(savedSample(QStringLiteral("plug%1.kvf").arg(n)));
        ASSERT_TRUE(window->OpenFile(files.front()));
    }
    QSettings ini(config, QSettings::IniFormat);
    // Only eight entries are kept, newest first as File1 to File8; the ninth and oldest is
    // dropped, and the ini is written at each open.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(ini.value(QStringLiteral("RecentFiles/File%1").arg(n)).toString(), files[n - 1]) << "written at once";
    EXPECT_FALSE(ini.contains(QStringLiteral("RecentFiles/File9")));

    // Opening one again puts it on top once; a missing one goes when the menu opens.
    ASSERT_TRUE(window->OpenFile(files[3]));
    ASSERT_TRUE(QFile::remove(files[1]));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("MenuFile_Recent"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QStringList shown;
    // File entries have no object name; separators and named items such as the clear command are
    // skipped.
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator() && item->objectName().isEmpty())
            shown << item->text();
    }
    const QStringList expected{files[3], files[0], files[2], files[4], files[5], files[6], files[7]};
    ASSERT_EQ(shown.size(), expected.size()) << shown.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(expected[i])));

    // A new window (the next start) lists them too; an item opens its file.
    TForm1 next(program, config);
    auto* nextMenu = next.findChild<QMenu*>(QStringLiteral("MenuFile_Recent"));
    emit nextMenu->aboutToShow();
    // Index 1 is the second entry, which the next window reads from the same config as files[0].
    nextMenu->actions().value(1)->trigger();
    EXPECT_EQ(next.currentFile(), files[0]);

    // Clearing removes the RecentFiles keys and leaves the other sections of the ini alone.
    for (QAction* item : menu->actions()) {
        if (item->objectName() == QLatin1String("MenuFile_RecentClear"))
            item->trigger();
    }
    QSettings after(config, QSettings::IniFormat);
    EXPECT_FALSE(after.contains(QStringLiteral("RecentFiles/File1")));
    EXPECT_TRUE(after.contains(QStringLiteral("config/Language"))) << "the other sections stay";
}

TEST_F(FileCommands, AFileFromTheCommandLineOrADropOpensThroughTheOneCheck)
{
    const QString club = savedSample(QStringLiteral("CLUB.KVF"), 8);
    {
        ModalScript script;
        script.answer(mrNo);
        // The first argument is the program name and "--lang" is skipped as an option; the file
        // opens after the unsaved question is answered with mrNo.
        window->OpenArguments({QStringLiteral("lt4402"), QStringLiteral("--lang"), club});
        EXPECT_EQ(window->currentFile(), club);
        EXPECT_EQ(program.model.get(cp::SQL), 8u);
    }
    {
        ModalScript script;
        // A missing file gives the FileNotFound message and keeps the current file.
        window->OpenArguments({QStringLiteral("lt4402"), path(QStringLiteral("missing.kvf"))});
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_EQ(script.shown[0].message, AddedText(Added::FileNotFound).arg(shownPath(QStringLiteral("missing.kvf"))));
        EXPECT_EQ(window->currentFile(), club);
    }

    edit();
    const QString dropped = savedSample(QStringLiteral("dropped.kvf"), 3);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))), QUrl::fromLocalFile(dropped)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    // The drag is accepted because at least one of the URLs is a codeplug file.
    EXPECT_TRUE(enter.isAccepted());
    ModalScript script;
    script.answer(mrNo);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    // Lets any work posted from the drop run before the checks; only the .kvf is opened, after the
    // unsaved question caused by edit().
    QCoreApplication::processEvents();
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].message, AddedText(Added::UnsavedChanges));
    EXPECT_EQ(window->currentFile(), dropped);
    EXPECT_EQ(program.model.get(cp::SQL), 3u);

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(path(QStringLiteral("notes.txt")))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts refused, so the result reflects the window's own decision and not a default
    // acceptance.
    refused.setAccepted(false);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted()) << "only codeplug files are taken";
}

TEST_F(FileCommands, AFileWithValuesARadioCannotHoldOpensWithTheirList)
{
    CodeplugModel spoiled = LoadFrom(savedSample(QStringLiteral("spoiled.kvf")));
    // 966664950 lies outside both radio bands, and 12 is not in SQL's list of values, so the check
    // finds two problems.
    spoiled.channel(7).setRxFreq(966664950);
    spoiled.set(cp::SQL, 12);
    ASSERT_TRUE(SaveCodeplugFile(path(QStringLiteral("spoiled.kvf")), spoiled).isEmpty());
    ModalScript script;
    script.answer(mrNo);
    ASSERT_TRUE(window->OpenFile(path(QStringLiteral("spoiled.kvf"))));
    // The first message is the unsaved question answered with mrNo; the second has a header line
    // and then one line per problem, in channel-then-setting order.
    ASSERT_EQ(script.shown.size(), 2u);
    const QStringList lines = script.shown[1].message.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(shownPath(QStringLiteral("spoiled.kvf")) + QStringLiteral(" holds values a radio cannot hold")));
    EXPECT_EQ(lines[1], QStringLiteral("channel 7, column RX Freq.: 966.66495 MHz is outside the bands 136.00000-174.00000 or 400.00000-470.00000 MHz"));
    EXPECT_EQ(lines[2], QStringLiteral("SQL: 12 is not one of the list's values"));
    EXPECT_EQ(program.model.channel(7).RxFreq(), 966664950u) << "opened all the same";
}

// Two programs at once each keep their own copy: the second does not offer
// the first one's, and its Discard leaves it alone.
TEST_F(FileCommands, ACopyOfARunningProgramIsNeitherOfferedNorRemoved)
{
    const QString first = path(QStringLiteral("data/recovery.kvf"));
    // The slot claims the first copy's path as a running program's, so the window's keeper must
    // use another one.
    RecoverySlot running(first);
    ASSERT_EQ(running.path(), first);
    ASSERT_TRUE(WriteRecoveryCopy(first, program.model).isEmpty());

    VirtualClock clock;
    auto* keeper = new RecoveryKeeper(*window, clock, first);
    ModalScript script;
    keeper->offerRestore();
    EXPECT_TRUE(script.shown.empty()) << "the running program's copy is not offered";
    edit();
    // After an edit, one delay period on the virtual clock makes the keeper write its own copy,
    // recovery-2.kvf.
    clock.advance(RecoveryKeeper::kDelayMs);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/recovery-2.kvf"))).isFile()) << "the second keeps its own";
    // discard removes only that copy and leaves the other program's file in place.
    keeper->discard();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/recovery-2.kvf"))));
    EXPECT_TRUE(QFileInfo(first).isFile()) << "the first one's copy stays";
}


TEST_F(FileCommands, RestoringACopyAsksAboutUnsavedChangesFirst)
{
    const QString first = path(QStringLiteral("data/recovery.kvf"));
    CodeplugModel crashed = program.model;
    crashed.set(cp::SQL, 0);
    ASSERT_TRUE(WriteRecoveryCopy(first, crashed).isEmpty());
    VirtualClock clock;
    auto* keeper = new RecoveryKeeper(*window, clock, first);
    const Block edited = bytes();
    {
        ModalScript script;
        script.answer(mrOK).answer(mrCancel); // restore, then cancel at the question
        keeper->offerRestore();
        // The restore offer comes first, then the unsaved question; cancelling there leaves the
        // edited bytes untouched.
        ASSERT_EQ(script.shown.size(), 2u);
        EXPECT_EQ(script.shown[1].message, AddedText(Added::UnsavedChanges));
        EXPECT_EQ(bytes(), edited);
    }
    ModalScript script;
    script.answer(mrOK).answer(mrNo); // restore, discarding the edit
    keeper->offerRestore();
    // The restored copy brings back its SQL of 0.
    EXPECT_EQ(program.model.get(cp::SQL), 0u);
}

// Read from radio replaces the codeplug too: Cancel keeps the edit and sends
// nothing; Discard lets the read run.
TEST(FileCommandsRead, UnsavedChangesAreAskedAboutBeforeARead)
{
    AppLang().SetInterfaceLanguage(0);
    RadioRig rig;
    // Installs the rig's environment for the window's transfers for as long as this object lives.
    const ProgramTransferEnvironment installed(rig.env);
    RadioImage sample;
    FillSampleRadioMemory(sample);
    // Fills the emulated radio with the sample memory so the read has a whole image to return.
    std::copy(sample.bytes.begin(), sample.bytes.end(), rig.emulator.memory.begin());
    QTemporaryDir dir;
    TForm1 window(rig.program, dir.filePath(QStringLiteral("_config.ini")));
    window.FullRefresh();
    rig.program.history.startFresh();
    // Changing SQL after startFresh leaves an unsaved change, which makes the read ask first.
    rig.program.model.set(cp::SQL, 9);
    {
        TransferDialogDriver driver(rig.clock);
        // TMyWarnDlg_3 is the question; Cancel stops before any transfer starts, and SQL keeps the
        // edited 9.
        driver.answer(QStringLiteral("TMyWarnDlg_3"), mrCancel);
        window.MenuEdit_ReadClick();
        EXPECT_EQ(driver.count(QStringLiteral("TMyWarnDlg_3")), 1);
        EXPECT_TRUE(driver.transferTitles.isEmpty()) << "nothing read";
        EXPECT_EQ(rig.program.model.get(cp::SQL), 9u);
    }
    TransferDialogDriver driver(rig.clock);
    driver.answer(QStringLiteral("TMyWarnDlg_3"), mrNo);
    window.MenuEdit_ReadClick();
    EXPECT_EQ(driver.transferTitles.size(), 1);
    // After a read the codeplug counts as unsaved-free, and the title names the radio as its
    // source.
    EXPECT_FALSE(rig.program.history.isModified());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("read from radio — LT-4402"));
}

} // namespace
} // namespace lt::test
