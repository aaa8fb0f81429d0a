/*
 * Checks that UserConfigFolder follows APPDATA and UserDataFolder follows LOCALAPPDATA, each with
 * "lt4402" added and backslashes turned into forward slashes. It also checks that QStandardPaths'
 * own locations come back while Qt's test mode is on or the variable is unset. The fixture saves
 * both variables before each test, writes them back afterwards and turns test mode on again, so a
 * test may change either freely.
 */
#include "codeplug/UserFolders.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using namespace lt;

namespace {

// Sets the user's folder variables for one test and puts them back after.
class UserFoldersOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kVariables)
            saved_.push_back(qgetenv(name));
    }

    void TearDown() override
    {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            qputenv(kVariables[i], saved_[i]);
        QStandardPaths::setTestModeEnabled(true);
    }

    static constexpr const char* kVariables[] = {"APPDATA", "LOCALAPPDATA"};
    std::vector<QByteArray> saved_;
};

} // namespace

TEST_F(UserFoldersOnWindows, SettingsRoamAndBackupsStayOnTheMachine)
{
    QStandardPaths::setTestModeEnabled(false);
    qputenv("APPDATA", "C:\\Users\\ham\\AppData\\Roaming");
    // Two different drives show that the data folder reads its own variable, not the roaming one.
    qputenv("LOCALAPPDATA", "D:\\profiles\\ham\\Local");
    EXPECT_EQ(UserConfigFolder(), QStringLiteral("C:/Users/ham/AppData/Roaming/lt4402"));
    EXPECT_EQ(UserDataFolder(), QStringLiteral("D:/profiles/ham/Local/lt4402"));
}

TEST_F(UserFoldersOnWindows, TestsAndAMissingVariableGetTheSystemsFolders)
{
    qputenv("APPDATA", "C:\\Users\\ham\\AppData\\Roaming");
    EXPECT_EQ(UserConfigFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) << "test mode";

    QStandardPaths::setTestModeEnabled(false);
    qunsetenv("LOCALAPPDATA");
    EXPECT_EQ(UserDataFolder(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    EXPECT_FALSE(UserDataFolder().isEmpty());
}
