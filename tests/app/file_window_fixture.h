#pragma once

#include "codeplug/CodeplugFile.h"
#include "emulator/SampleCodeplug.h"
#include "support/MainWindowRig.h"
#include "support/ModalScript.h"
#include "ui/AppLang.h"

#include <vector>

namespace lt::test {

// The main window in English, holding the sample codeplug with one unsaved
// edit (squelch level 7) in its history, its configuration in a temporary
// folder.
class FileWindowTest : public MainWindowRig {
protected:
    using Block = std::vector<uint8_t>;

    void SetUp() override
    {
        MainWindowRig::SetUp();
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

    bool closed = false;
};

} // namespace lt::test
