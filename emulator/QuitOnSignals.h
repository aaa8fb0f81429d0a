#pragma once

class QCoreApplication;

namespace lt {

// Ctrl+C and the system's request to end the emulator quit its event loop
// normally, so it saves its memory (one file per platform).
void QuitOnSignals(QCoreApplication& app);

} // namespace lt
