#include "app/StartUp.h"

#include "program/ConfigFile.h"
#include "program/Program.h"
#include "ui/AppLang.h"
#include "ui/ErrorReportText.h"
#include "ui/InterfaceLanguage.h"
#include "ui/ModalSeam.h"

#include <optional>

namespace lt {

namespace {

// The stored language (0 English, 1 Simplified, 2 Traditional) a system in
// this locale is shown in: its language type less one.
int LanguageOfSystem(const QLocale& system)
{
    return DetectLangType(system) - 1;
}

} // namespace

void LoadProgramState(Program& program, const QString& configPath, const QLocale& system)
{
    std::optional<ConfigWriteError> notCreated;
    if (ReadConfigFile(configPath, program.settings, program.model.bands)) {
        ScanSerialPorts(program.settings);
    } else {
        // A first start speaks the system's language, and keeps it: the
        // file is created with the language chosen.
        program.settings.Language = LanguageOfSystem(system);
        try {
            CreateConfigFile(configPath, program.settings, program.model.bands);
        } catch (const ConfigWriteError& error) {
            notCreated = error;
        }
    }
    program.model.SetCodeplugDefaults();
    program.settings.Port = 1;
    program.calibration.SetCalibrationDefaults();
    program.model.updateOffsetMax();
    SetProgramLanguage(program.settings.Language);
    if (notCreated)
        showErrorReport(ErrorReportText(*notCreated));
}

} // namespace lt
