#pragma once

#include "app/MainWindow.h"
#include "codeplug/CodeplugFile.h"
#include "emulator/SampleCodeplug.h"
#include "program/Program.h"
#include "support/ModalScript.h"
#include "ui/AppLang.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lt::test {

// Answers the dialogs the test looks into; the script answers the rest.
ModalHandlers DialogsOnly(std::function<int(QDialog&)> answer)
{
    ModalHandlers handlers;
    handlers.dialog = std::move(answer);
    return handlers;
}

// The main window holding the sample codeplug opened from club.kvf.
class DealerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppLang().SetInterfaceLanguage(0);
        program.settings.Language = 0;
        window = std::make_unique<TForm1>(program, dir.filePath(QStringLiteral("_config.ini")));
        window->FullRefresh();
        CodeplugModel sample;
        sample.SetCodeplugDefaults();
        FillSampleCodeplug(sample);
        save(QStringLiteral("club.kvf"), sample);
        script.openFile(path(QStringLiteral("club.kvf")));
        window->MenuFile_OpenClick();
    }
    void TearDown() override { AppLang().fSetDetectType(); }

    QString path(const QString& name) const { return dir.filePath(name); }
    void save(const QString& name, const CodeplugModel& model) { ASSERT_TRUE(SaveCodeplugFile(path(name), model).isEmpty()); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    Program program;
    ModalScript script;
    std::unique_ptr<TForm1> window;
};

} // namespace lt::test
