#include "ui/Application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget tests run without a display. Set here rather than by the test
    // runner alone, since wine passes no QT_ variable on to a program.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    lt::Application app(argc, argv);
    // Backups and settings that tests make go to a test folder, never to the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
