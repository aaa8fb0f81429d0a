/*
 * Checks how LoadProgramState chooses the interface language from a configuration file in a
 * temporary folder and a given system locale. With no file, the locale decides and the choice is
 * written back. A stored Language value is kept whatever the locale. Each test resets the shared
 * interface language at its end, since AppLang is one object for the whole test run.
 */
#include "app/StartUp.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "support/TextFiles.h"
#include "ui/AppLang.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lt;
using lt::test::ReadLatin1;
using lt::test::WriteLatin1;

namespace {

class FirstStartLanguage : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("_config.ini")); }
};

} // namespace

TEST_F(FirstStartLanguage, AFirstStartSpeaksTheSystemsLanguageAndStoresIt)
{
    // Stored Language 1 is for Chinese as spoken in mainland China and Singapore, 2 for Taiwan,
    // Hong Kong and Macao, and 0 for any other language.
    const struct {
        QLocale system;
        int language;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 0},
        {QLocale(QLocale::German, QLocale::Germany), 0},
        {QLocale(QLocale::Japanese, QLocale::Japan), 0},
        {QLocale(QLocale::Chinese, QLocale::China), 1},
        {QLocale(QLocale::Chinese, QLocale::Singapore), 1},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), 2},
        {QLocale(QLocale::Chinese, QLocale::HongKong), 2},
        {QLocale(QLocale::Chinese, QLocale::Macao), 2},
    };
    for (const auto& c : cases) {
        const std::string name = c.system.name().toStdString();
        // Removing the file makes every case a first start; without it the second case would read
        // what the first one stored.
        QFile::remove(path());
        Program program;
        LoadProgramState(program, path(), c.system);
        EXPECT_EQ(program.settings.Language, c.language) << name;
        // The interface's language type runs one above the stored value, so stored 1 gives type 2.
        EXPECT_EQ(AppLang().langType(), c.language + 1) << name;
        EXPECT_TRUE(ReadLatin1(path()).contains(QStringLiteral("Language=%1\n").arg(c.language))) << name;
    }
    AppLang().SetInterfaceLanguage(1);
}

TEST_F(FirstStartLanguage, AStoredLanguageStaysWhateverTheSystemSpeaks)
{
    for (int stored : {0, 1, 2, 3}) {
        // Includes 3, a value no menu item stands for, with a Taiwan locale that would pick 2 on a
        // first start.
        WriteLatin1(path(), QStringLiteral("[config]\nLanguage=%1\n").arg(stored));
        Program program;
        LoadProgramState(program, path(), QLocale(QLocale::Chinese, QLocale::Taiwan));
        EXPECT_EQ(program.settings.Language, stored);
        // Writing the settings back must keep the stored value rather than replace it with the
        // detected one.
        WriteConfigFile(path(), program.settings, program.model.bands);
        EXPECT_TRUE(ReadLatin1(path()).contains(QStringLiteral("Language=%1\n").arg(stored))) << stored;
    }
    AppLang().SetInterfaceLanguage(1);
}

