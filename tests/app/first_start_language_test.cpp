#include "app/StartUp.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "ui/AppLang.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lt;

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromLatin1(file.readAll());
}

void writeAll(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
}

class FirstStartLanguage : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("_config.ini")); }
};

} // namespace

TEST_F(FirstStartLanguage, AFirstStartSpeaksTheSystemsLanguageAndStoresIt)
{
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
        QFile::remove(path());
        Program program;
        LoadProgramState(program, path(), c.system);
        EXPECT_EQ(program.settings.Language, c.language) << name;
        EXPECT_EQ(AppLang().langType(), c.language + 1) << name;
        EXPECT_TRUE(readAll(path()).contains(QStringLiteral("Language=%1\n").arg(c.language))) << name;
    }
    AppLang().SetInterfaceLanguage(1);
}

TEST_F(FirstStartLanguage, AStoredLanguageStaysWhateverTheSystemSpeaks)
{
    for (int stored : {0, 1, 2, 3}) {
        writeAll(path(), QStringLiteral("[config]\nLanguage=%1\n").arg(stored));
        Program program;
        LoadProgramState(program, path(), QLocale(QLocale::Chinese, QLocale::Taiwan));
        EXPECT_EQ(program.settings.Language, stored);
        WriteConfigFile(path(), program.settings, program.model.bands);
        EXPECT_TRUE(readAll(path()).contains(QStringLiteral("Language=%1\n").arg(stored))) << stored;
    }
    AppLang().SetInterfaceLanguage(1);
}

