#pragma once

#include "app/MainWindow.h"
#include "program/Program.h"
#include "ui/AppLang.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lt::test {

// The main window in English, its configuration in a folder of its own that
// goes with the test.
class MainWindowRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppLang().SetInterfaceLanguage(0);
        program.settings.Language = 0;
        window = std::make_unique<TForm1>(program, path(QStringLiteral("_config.ini")));
        window->FullRefresh();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // The path as the program shows it, with the system's separators.
    QString shownPath(const QString& name) const { return QDir::toNativeSeparators(path(name)); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    Program program;
    std::unique_ptr<TForm1> window;
};

} // namespace lt::test
