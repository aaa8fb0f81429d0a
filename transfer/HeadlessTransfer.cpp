/*
 * Runs a radio transfer without a window. The constructor starts device watching, findRadio
 * discovers a radio and waits for it, and run sets the transfer state, starts a TransferEngine and
 * blocks in the supplied TransferWait until the engine reports an outcome. The wait is either the
 * Qt event loop, polled every few milliseconds, or a virtual clock stepped forward. ResultOf folds
 * the engine's outcome and its no-answer diagnosis into a RunResult, which RunResultReason turns
 * into a message.
 */
#include "transfer/HeadlessTransfer.h"

#include "hid/HidBackend.h"
#include "hid/HidLink.h"
#include "hid/TransferClock.h"
#include "transfer/OperationRoutine.h"
#include "transfer/TransferEngine.h"
#include "transfer/TransferEnvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace lt {

namespace {

// The engine's own timeouts end every run; this only guards against a run
// that could never end.
constexpr int kRunLimitMs = 60 * 60 * 1000;
// Sets how often the event-loop wait tests done() and the time limit again.
constexpr int kPollMs = 2;

RunResult ResultOf(const TransferEngine& engine)
{
    // An engine with no outcome, such as one stopped at the run limit, is treated as a
    // communication failure.
    switch (engine.outcome().value_or(TransferOutcome::CommunicationFailure)) {
    case TransferOutcome::Success:
        return RunResult::Success;
    case TransferOutcome::PasswordError:
        return RunResult::PasswordError;
    default:
        break;
    }
    // For any other failure, the engine's no-answer diagnosis tells a missing radio and an
    // unopenable radio apart; a silent radio stays a communication failure.
    switch (engine.noAnswer()) {
    case NoAnswer::NoRadio:
        return RunResult::NoRadio;
    case NoAnswer::RadioNotOpened:
        return RunResult::RadioNotOpened;
    case NoAnswer::RadioSilent:
        break;
    }
    return RunResult::CommunicationFailure;
}

} // namespace

QString RunResultReason(RunResult result, const QString& accessCommand)
{
    switch (result) {
    case RunResult::Success:
        return {};
    case RunResult::NoRadio:
        return QStringLiteral("no radio found: check the cable and that the radio is switched on");
    case RunResult::RadioNotOpened:
        // When there is no command to offer, the message only states the problem.
        if (accessCommand.isEmpty())
            return QStringLiteral("a radio is attached, but this program may not open it");
        return QStringLiteral("a radio is attached, but this program may not open it: the udev rule that lets you open it is missing; "
                              "plug the radio in again after installing it with: %1").arg(accessCommand);
    case RunResult::CommunicationFailure:
        return QStringLiteral("communication failure: the radio did not answer in time or answered wrongly; "
                              "check the cable and that the radio is switched on and in its normal mode");
    case RunResult::PasswordError:
        return QStringLiteral("password error: the radio refused the entered password");
    }
    return {};
}

TransferWait EventLoopWait()
{
    return [](const std::function<bool()>& done, int limitMs) {
        // A wait whose condition already holds returns at once, without running an event loop.
        if (done())
            return true;
        QElapsedTimer elapsed;
        elapsed.start();
        QEventLoop loop;
        QTimer poll;
        // The callback captures the timer, the loop and the elapsed timer by reference; these
        // locals live until exec() returns.
        poll.callOnTimeout([&] {
            if (done() || elapsed.elapsed() >= limitMs)
                loop.quit();
        });
        poll.start(kPollMs);
        loop.exec();
        // The final done() decides the result, so reaching the limit before completion gives
        // false.
        return done();
    };
}

TransferWait VirtualClockWait(VirtualClock& clock)
{
    // The clock is captured by reference, so it must outlive the returned wait.
    return [&clock](const std::function<bool()>& done, int limitMs) { return clock.advanceUntil(done, limitMs); };
}

HeadlessTransfer::HeadlessTransfer(TransferEnvironment& env, TransferWait wait)
    : env_(env)
    , wait_(std::move(wait))
{
    env_.backend.setWatching(true);
}

HeadlessTransfer::~HeadlessTransfer()
{
    // Releases the devices before watching stops, undoing the constructor's setup in reverse
    // order.
    env_.link.releaseDevices();
    env_.backend.setWatching(false);
}

bool HeadlessTransfer::findRadio()
{
    // Discovery runs first, so a radio that is already attached is found without any wait.
    env_.link.HidCtlDeviceChange();
    if (env_.link.hasRadio())
        return true;
    // An address nobody listens at grows no radio while we wait.
    wait_([this] { return env_.link.hasRadio() || !env_.backend.unreachable().isEmpty(); }, radioWaitMs);
    // Whether the wait ended by a radio appearing, an unreachable address or a timeout, the result
    // is whether a radio is present now.
    return env_.link.hasRadio();
}

RunResult HeadlessTransfer::run(Program& program, int32_t operation, int32_t direction)
{
    const std::unique_ptr<OperationRoutine> routine = env_.operations.create(operation, direction);
    if (!routine)
        throw std::logic_error("no routine for transfer operation " + std::to_string(operation));
    return run(program, *routine, operation, direction);
}

RunResult HeadlessTransfer::run(Program& program, OperationRoutine& routine, int32_t operation, int32_t direction)
{
    // The state is set before discovery and before the engine is built from it.
    env_.state.TransferOperation = operation;
    env_.state.direction = direction;
    if (!findRadio())
        return RunResult::NoRadio;

    TransferEngine engine(env_.link, env_.clock, env_.state, program, routine);
    engine.onProgress = onProgress;
    engine.ProgramStartClick();
    if (!wait_([&engine] { return engine.outcome().has_value(); }, kRunLimitMs))
        engine.FormClose();
    return ResultOf(engine);
}

} // namespace lt
