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

#include <memory>
#include <vector>

namespace lt::test {

// The main window in English, holding the sample codeplug with one unsaved
// edit (squelch level 7) in its history, its configuration in a temporary
// folder.
class FileWindowTest : public ::testing::Test {
protected:
    using Block = std::vector<uint8_t>;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppLang().SetInterfaceLanguage(0);
        program.settings.Language = 0;
        window = std::make_unique<TForm1>(program, path(QStringLiteral("_config.ini")));
        FillSampleCodeplug(program.model);
        window->FullRefresh();
        program.history.startFresh();
        edit();
    }
    void TearDown() override { AppLang().SetInterfaceLanguage(0); }

    // One more step of the user's: the squelch level goes up by one.
    void edit()
    {
        program.model.set(cp::SQL, (program.model.get(cp::SQL) + 1) % 10);
        window->FullRefresh();
        program.history.record({EditKind::BatchSet, 0, 0, 0, {}});
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    Block bytes() const { return {program.model.block().begin(), program.model.block().end()}; }
    QString savedSample(const QString& name, int squelch = 2)
    {
        CodeplugModel sample;
        sample.SetCodeplugDefaults();
        FillSampleCodeplug(sample);
        sample.set(cp::SQL, static_cast<uint32_t>(squelch));
        EXPECT_TRUE(SaveCodeplugFile(path(name), sample).isEmpty());
        return path(name);
    }

    QTemporaryDir dir;
    bool closed = false;
    Program program;
    std::unique_ptr<TForm1> window;
};

} // namespace lt::test
