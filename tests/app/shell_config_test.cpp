/*
 * Tests _config.ini handling through LoadProgramState and WriteConfigFile. They cover first-start
 * creation with every default, round trips of user values, defaults for missing keys, offset
 * limits taken from the band limits, and how write failures are reported. Each fixture test works
 * on a file in a fresh temporary folder. The last test checks that ConfigFilePath picks the
 * program's own folder when it may be written.
 */
#include "app/StartUp.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "support/TextFiles.h"
#include "support/ModalScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace lt;
using lt::test::ReadLatin1;
using lt::test::WriteLatin1;

namespace {

// This system locale is passed to the loads that check a first start. With it, the defaults give
// Language 1, and errors appear in that language's text.
const QLocale kMainlandSystem(QLocale::Chinese, QLocale::China);

class ConfigFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file lives in the fixture's temporary folder, which is removed along with the fixture.
    QString path() const { return dir.filePath(QStringLiteral("_config.ini")); }
};

} // namespace

TEST_F(ConfigFileTest, FirstStartCreatesTheFileWithEveryDefault)
{
    Program program;
    // These values are set away from the defaults first, so the test shows that creating the file
    // replaces them.
    program.settings.Language = 0; // whatever was there is replaced by the defaults
    program.model.SetChannelUsed(4, true);
    program.calibration.bytes()[0] = 0x77;
    LoadProgramState(program, path(), kMainlandSystem);
    EXPECT_FALSE(program.model.AnyChannelUsed());
    EXPECT_EQ(program.calibration, CalibrationData{});

    const QString text = ReadLatin1(path());
    // This is the whole expected file, in order. Empty lines are removed from the real text before
    // the comparison.
    QStringList expected{QStringLiteral("[config]"), QStringLiteral("Port=1"), QStringLiteral("Language=1"),
                         QStringLiteral("AutoSeachPort=1"), QStringLiteral("[control]")};
    // Rows 0 through 240 are inclusive, which gives 241 row entries of 20 each.
    for (int row = 0; row <= 240; ++row)
        expected << QStringLiteral("ChSG_Row%1=20").arg(row);
    const int widths[] = {35, 80, 80, 80, 80, 70, 70, 70, 80, 85, 70, 80, 80};
    // Thirteen column widths are written from ChSG_Col0 to ChSG_Col12.
    for (int column = 0; column < 13; ++column)
        expected << QStringLiteral("ChSG_Col%1=%2").arg(column).arg(widths[column]);
    expected << QStringLiteral("[Band]") << QStringLiteral("U band min=400000000")
             << QStringLiteral("U band max=470000000") << QStringLiteral("V band min=136000000")
             << QStringLiteral("V band max=174000000");
    for (const char* section : {"chs", "cht", "eng"})
        expected << QStringLiteral("[%1]").arg(QLatin1String(section)) << QStringLiteral("AppName= ")
                 << QStringLiteral("Company= ");

    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(program.settings.Language, 1);
    EXPECT_EQ(program.settings.SerialPortCount, 0);
    // Each largest offset is the band's span: 470000000 - 400000000 = 70000000 for U, and
    // 174000000 - 136000000 = 38000000 for V.
    EXPECT_EQ(program.model.UOffsetMax, 70000000u);
    EXPECT_EQ(program.model.VOffsetMax, 38000000u);
}

TEST_F(ConfigFileTest, UserSizesLanguageAndRadioBandsSurviveTheNextStart)
{
    {
        // The first Program is destroyed at the end of this block, so the second can only get
        // these values from the file.
        Program first;
        LoadProgramState(first, path());
        first.settings.columnWidths[4] = 123;
        first.settings.rowHeights[7] = 31;
        first.settings.Language = 0;
        first.settings.Port = 5;
        first.model.bands.VBandMax = 176000000; // as a read from a radio would leave it
        WriteConfigFile(path(), first.settings, first.model.bands);
    }
    Program second;
    LoadProgramState(second, path());
    EXPECT_EQ(second.settings.columnWidths[4], 123);
    EXPECT_EQ(second.settings.rowHeights[7], 31);
    EXPECT_EQ(second.settings.Language, 0);
    EXPECT_EQ(second.settings.Port, 1) << "the port is forced to 1 at every start";
    EXPECT_EQ(second.model.bands.VBandMax, 176000000u);
    // The name texts written at creation stay in the file.
    EXPECT_TRUE(ReadLatin1(path()).contains(QStringLiteral("[eng]\nAppName=")));
}

TEST_F(ConfigFileTest, MissingKeysTakeDefaultsButAMissingColumnIsZeroWide)
{
    // Only some keys are present. A missing row height falls back to 20, while a missing column
    // width reads as 0.
    WriteLatin1(path(), QStringLiteral("[config]\nLanguage=2\n[control]\nChSG_Col0=40\nChSG_Row3=25\n"));
    Program program;
    LoadProgramState(program, path());
    EXPECT_EQ(program.settings.Language, 2);
    EXPECT_TRUE(program.settings.AutoSeachPort);
    EXPECT_EQ(program.settings.columnWidths[0], 40);
    EXPECT_EQ(program.settings.columnWidths[3], 0);
    EXPECT_EQ(program.settings.rowHeights[3], 25);
    EXPECT_EQ(program.settings.rowHeights[4], 20);
    // Without a [Band] section, the band limits keep their defaults.
    EXPECT_EQ(program.model.bands, BandLimits{});
}

TEST_F(ConfigFileTest, WideBandsCapTheLargestOffset)
{
    WriteLatin1(path(), QStringLiteral("[Band]\nU band min=134000000\nU band max=520000000\n"
                                    "V band min=134000000\nV band max=174000000\n"));
    Program program;
    LoadProgramState(program, path());
    // V gives 174000000 - 134000000 = 40000000. U's span of 386000000 is capped, so 99987500 is
    // expected. The VFO default of 134025000 lies 25000 above the loaded 134000000 minimum.
    EXPECT_EQ(program.model.UOffsetMax, 99987500u);
    EXPECT_EQ(program.model.VOffsetMax, 40000000u);
    EXPECT_EQ(program.model.vfoA().RxFreq(), 134025000u) << "defaults follow the loaded limits";
}

TEST_F(ConfigFileTest, AnUnwritableFileIsReportedNotIgnored)
{
    // The folder does not exist, so the write cannot succeed and must throw instead of returning
    // silently.
    EXPECT_THROW(WriteConfigFile(dir.filePath(QStringLiteral("missing/folder/_config.ini")), ProgramSettings{},
                                 BandLimits{}),
                 std::runtime_error);
}

TEST_F(ConfigFileTest, AFileThatCannotBeCreatedIsReportedOnceAndTheDefaultsHold)
{
    lt::test::ModalScript script;
    const QString unwritable = dir.filePath(QStringLiteral("missing/folder/_config.ini"));
    Program program;
    program.settings.Language = 0;
    program.model.bands.UBandMax = 480000000;
    // Loading catches the failed creation itself. The test expects exactly one error, no file left
    // behind, and the values set before the load replaced by defaults.
    EXPECT_NO_THROW(LoadProgramState(program, unwritable, kMainlandSystem));
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].startsWith(QStringLiteral("无法写入配置文件 ") + QDir::toNativeSeparators(unwritable)))
        << "reported in the interface language of the defaults: " << script.errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_EQ(program.settings.Language, 1);
    EXPECT_EQ(program.model.bands, BandLimits{});
    EXPECT_EQ(program.settings.SerialPortCount, 0);
    EXPECT_EQ(program.model.UOffsetMax, 70000000u);
}

TEST_F(ConfigFileTest, TheNameTextsStayOneSpaceThroughTheExitWrite)
{
    // Two load-and-write cycles check that the one-space name values are read back as written and
    // not trimmed to empty.
    Program program;
    LoadProgramState(program, path());
    WriteConfigFile(path(), program.settings, program.model.bands);
    Program next;
    LoadProgramState(next, path());
    WriteConfigFile(path(), next.settings, next.model.bands);
    const QString text = ReadLatin1(path());
    for (const char* section : {"chs", "cht", "eng"})
        EXPECT_TRUE(text.contains(QStringLiteral("[%1]\nAppName= \nCompany= \n").arg(QLatin1String(section)))) << section;
}


// A portable folder keeps its settings beside the program; finding out that
// the folder may be written leaves nothing in it.
TEST(ConfigFileLocation, AWritableProgramFolderHoldsTheFileAndTheCheckLeavesNothing)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Hidden files are included in the listing, so any leftover probe file from the writability
    // check would show as a difference.
    const QStringList before = programFolder.entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(ConfigFilePath(), programFolder.filePath(QStringLiteral("_config.ini")));
    EXPECT_EQ(programFolder.entryList(QDir::Files | QDir::Hidden), before);
}
