#pragma once

#include "codeplug/CodeplugFile.h"
#include "emulator/SampleCodeplug.h"
#include "support/MainWindowRig.h"
#include "support/ModalScript.h"
#include "ui/AppLang.h"

#include <functional>

namespace lt::test {

// Answers the dialogs the test looks into; the script answers the rest.
ModalHandlers DialogsOnly(std::function<int(QDialog&)> answer)
{
    ModalHandlers handlers;
    handlers.dialog = std::move(answer);
    return handlers;
}

// The main window holding the sample codeplug opened from club.kvf.
class DealerWindow : public MainWindowRig {
protected:
    void SetUp() override
    {
        MainWindowRig::SetUp();
        CodeplugModel sample;
        sample.SetCodeplugDefaults();
        FillSampleCodeplug(sample);
        save(QStringLiteral("club.kvf"), sample);
        script.openFile(path(QStringLiteral("club.kvf")));
        window->MenuFile_OpenClick();
    }
    void TearDown() override { AppLang().fSetDetectType(); }

    void save(const QString& name, const CodeplugModel& model) { ASSERT_TRUE(SaveCodeplugFile(path(name), model).isEmpty()); }

    ModalScript script;
};

} // namespace lt::test
