#include "emulator/QuitOnSignals.h"

#include <QCoreApplication>

#include <windows.h>

#include <array>
#include <thread>

namespace lt {

namespace {

QCoreApplication* quitting = nullptr;

void quitLater()
{
    QMetaObject::invokeMethod(quitting, "quit", Qt::QueuedConnection);
}

// The system calls this on a thread of its own: the quit is queued to the
// event loop's thread.
BOOL WINAPI onConsoleEvent(DWORD)
{
    quitLater();
    return TRUE;
}

// A console program gets no request to end from the program that started it
// (there is no SIGTERM), so a program that started the emulator with its
// input a pipe ends it by closing that pipe.
void quitWhenInputPipeCloses()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE || GetFileType(input) != FILE_TYPE_PIPE)
        return;
    std::thread([input] {
        std::array<char, 256> buffer{};
        DWORD read = 0;
        while (ReadFile(input, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) && read > 0) {
        }
        quitLater();
    }).detach();
}

} // namespace

void QuitOnSignals(QCoreApplication& app)
{
    quitting = &app;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    quitWhenInputPipeCloses();
}

} // namespace lt
