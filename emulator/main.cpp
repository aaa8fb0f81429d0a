/*
 * Runs the emulator as a console program. It parses the command line, fills the emulator's
 * memories from files or the sample codeplug, and applies the password, status and faults. It then
 * serves the emulator over TCP on the loopback address until asked to quit. Memory is saved on the
 * end marker and again when the event loop ends. Exit code 2 means a bad command line, and 1 means
 * a file or listening failure.
 */
#include "codeplug/RadioImage.h"
#include "emulator/EmulatorCommandLine.h"
#include "emulator/QuitOnSignals.h"
#include "emulator/RadioEmulator.h"
#include "emulator/SampleCodeplug.h"
#include "emulator/VirtualHidServer.h"
#include "hid/TransferClock.h"
#include "program/ProgramVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

void fail(const QString& text)
{
    std::fprintf(stderr, "lt4402-emu: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lt4402-emu"));
    QCoreApplication::setApplicationVersion(lt::ProgramVersion());

    // --sample: a radio that holds a full 240-channel codeplug unless a memory
    // file is loaded, so a newcomer has something to read.
    QStringList arguments = QCoreApplication::arguments();
    // Removed before parsing, because the parser does not know this option and would reject it.
    const bool sample = arguments.removeAll(QStringLiteral("--sample")) > 0;

    lt::EmulatorCommandLine commandLine;
    QString error;
    const auto options = commandLine.parse(arguments, &error);
    // Version and help are answered before a failed parse is reported.
    if (commandLine.versionRequested()) {
        std::puts(qPrintable(lt::ProgramVersionLine()));
        return 0;
    }
    if (commandLine.helpRequested()) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        std::fputs("  --sample                         Start with a sample 240-channel codeplug\n"
                   "                                   (when no memory file is loaded).\n",
                   stdout);
        return 0;
    }
    if (!options) {
        fail(error);
        return 2;
    }

    lt::RadioEmulator emulator;
    // A named memory file that does not exist yet is not an error; save creates it later.
    const bool memoryFileThere = !options->memoryFile.isEmpty() && QFileInfo::exists(options->memoryFile);
    if (memoryFileThere && !emulator.loadMemory(options->memoryFile, &error)) {
        fail(error);
        return 1;
    }
    if (sample && !memoryFileThere) {
        lt::RadioImage image;
        lt::FillSampleRadioMemory(image);
        std::copy(image.bytes.begin(), image.bytes.end(), emulator.memory.begin());
    }
    if (!options->dataMemoryFile.isEmpty() && QFileInfo::exists(options->dataMemoryFile)
        && !emulator.loadDataMemory(options->dataMemoryFile, &error)) {
        fail(error);
        return 1;
    }
    if (options->password)
        emulator.setPassword(*options->password);
    if (options->status)
        emulator.status = *options->status;
    emulator.faults = options->faults;

    // Each file is saved only when one was named. A failure is reported but does not stop the
    // emulator.
    auto save = [&] {
        QString saveError;
        if (!options->memoryFile.isEmpty() && !emulator.saveMemory(options->memoryFile, &saveError))
            fail(saveError);
        if (!options->dataMemoryFile.isEmpty() && !emulator.saveDataMemory(options->dataMemoryFile, &saveError))
            fail(saveError);
    };
    emulator.onEndMarker = save;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, save);

    lt::QtTransferClock clock;
    lt::VirtualHidServer server(emulator, clock);
    server.identity = options->identity;
    if (!server.listen(QHostAddress::LocalHost, options->port)) {
        fail(server.errorString());
        return 1;
    }
    // The port printed is the one actually bound, which matters with --port 0. The flush makes it
    // visible at once to a program reading a pipe.
    std::printf("lt4402-emu listening on 127.0.0.1:%u\n", unsigned{server.serverPort()});
    std::fflush(stdout);

    lt::QuitOnSignals(app);
    return app.exec();
}
