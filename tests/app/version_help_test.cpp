/*
 * Tests how the build reports its version and answers help. ProgramVersion is compared with the
 * release from the build files, plus git describe output when built from a checkout. Each
 * executable is run as its own process in an empty folder with no usable display, which proves the
 * version and help options are answered before any window could start. The About box is opened
 * through a modal handler in each language to read its version label.
 */
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "cli/cli_processes.h"
#include "program/Program.h"
#include "program/ProgramVersion.h"
#include "support/HostTools.h"
#include "ui/ModalSeam.h"
#include "ui/AppLang.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace lt;

namespace {

// An executable of this build in its own process, with its own folders.
test::CliResult runExecutable(const QString& program, const QStringList& arguments, const QStringList& variables = {})
{
    // The working folder is new for each run and is removed when the function returns, after the
    // process has ended.
    const QTemporaryDir folder;
    return test::RunProcess(QDir(folder.path()), program, arguments, variables);
}

// These are the three executables whose paths the build defines; each one must answer the version
// options.
const char* const kExecutables[] = {LT_PROGRAM_PATH, LT_CLI_PATH, LT_EMU_PATH};

// No display the program could open a window on: a Qt application object
// cannot even start here.
const QStringList kNoDisplay = {QStringLiteral("QT_QPA_PLATFORM=no-such-platform"), QStringLiteral("DISPLAY=")};

} // namespace

TEST(ProgramVersion, IsTheReleaseOfTheBuildFilesAndTheCommitOfACheckout)
{
    // What git says of the checkout the build was made from (nothing when it
    // was made from anything else); a report from the build names it.
    LT_NEEDS_HOST_TOOL("git");
    const QTemporaryDir folder;
    const test::CliResult git = test::RunProcess(QDir(folder.path()), QStringLiteral("git"),
                                                 {QStringLiteral("-C"), QStringLiteral(LT_SOURCE_DIR), QStringLiteral("describe"),
                                                  QStringLiteral("--tags"), QStringLiteral("--always"), QStringLiteral("--dirty")});
    const QString release = QStringLiteral(LT_PROJECT_VERSION);
    // The git form is expected only when the source has a .git entry and describe succeeded.
    // Otherwise the version is the release alone.
    const bool checkout = QFileInfo::exists(QStringLiteral(LT_SOURCE_DIR "/.git")) && git.status == 0;
    // trimmed drops the newline git prints after its output.
    const QString expected = checkout ? QStringLiteral("%1 (git %2)").arg(release, git.out.trimmed()) : release;
    EXPECT_EQ(ProgramVersion().toStdString(), expected.toStdString());
    EXPECT_EQ(ProgramVersionLine(), QStringLiteral("lt4402 ") + ProgramVersion());
}

TEST(ProgramVersion, EveryExecutablePrintsTheVersionLineAndExits)
{
    for (const char* executable : kExecutables) {
        for (const char* option : {"--version", "-v"}) {
            SCOPED_TRACE(std::string(executable) + " " + option);
            const test::CliResult run = runExecutable(QString::fromUtf8(executable), {QString::fromLatin1(option)}, kNoDisplay);
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            // Standard output must be exactly the version line and one newline, with nothing on
            // standard error.
            EXPECT_EQ(run.out, ProgramVersionLine() + QLatin1Char('\n'));
            EXPECT_EQ(run.err, QString());
        }
    }
}

TEST(ProgramHelp, AnswersOnStandardOutputWithoutStartingTheWindow)
{
    const QString usage = QStringLiteral("Usage: lt4402 [OPTIONS] [FILE.kvf]\n");
    const struct {
        QStringList arguments;
        QString begins;
    } cases[] = {
        {{QStringLiteral("--help")}, usage},
        {{QStringLiteral("-h")}, usage},
        {{QStringLiteral("club.kvf"), QStringLiteral("--help")}, usage},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, ProgramVersionLine()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const test::CliResult run = runExecutable(QStringLiteral(LT_PROGRAM_PATH), c.arguments, kNoDisplay);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.begins)) << run.out.toStdString();
        EXPECT_EQ(run.err, QString());
    }
}

TEST(ProgramHelp, AnOptionAfterTheEndOfOptionsIsAFileAndStartsTheProgram)
{
    // Without a display the program cannot start, which shows that it tried
    // and so that the answers above came without a window.
    const test::CliResult run = runExecutable(QStringLiteral(LT_PROGRAM_PATH), {QStringLiteral("--"), QStringLiteral("--help")}, kNoDisplay);
    EXPECT_NE(run.status, 0);
    EXPECT_FALSE(run.out.contains(QStringLiteral("Usage:")));
}

TEST(ProgramHelp, NamesEveryOptionItAnswers)
{
    const test::CliResult run = runExecutable(QStringLiteral(LT_PROGRAM_PATH), {QStringLiteral("--help")}, kNoDisplay);
    // The help text must also name the environment variable the program reads.
    for (const char* option : {"-h, --help", "-v, --version", "LT4402_VIRTUAL_HID"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
}

TEST(AboutBox, ShowsTheVersionOfThisBuildInEveryLanguage)
{
    QTemporaryDir dir;
    Program program;
    TForm1 window(program, dir.filePath(QStringLiteral("_config.ini")));
    QStringList shown;
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        window.SetLanguage(language);
        ModalHandlers peek;
        // Each trigger opens TAboutDlg through this handler, which reads the version label and
        // closes the box with OK.
        peek.dialog = [&](QDialog& dialog) {
            EXPECT_NE(qobject_cast<TAboutDlg*>(&dialog), nullptr);
            shown << dialog.findChild<QLabel*>(QStringLiteral("sVersion"))->text();
            return int(mrOK);
        };
        ModalHandlersGuard guard(std::move(peek));
        window.findChild<QAction*>(QStringLiteral("MenuAbout"))->trigger();
    }
    ASSERT_EQ(shown.size(), 3);
    for (const QString& text : shown)
        EXPECT_TRUE(text.endsWith(ProgramVersion())) << text.toStdString();
    // The first two labels differ, so the text before the version follows the language while the
    // version stays the same.
    EXPECT_NE(shown[0], shown[1]); // the label is in the interface language
}
