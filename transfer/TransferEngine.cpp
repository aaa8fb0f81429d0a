/*
 * Runs one transfer with the radio as a timer-driven state machine that moves through a link step,
 * a password step and a block step. The transmit timer sends the current step's request, or hands
 * the block step to the operation routine, and the receive poll (or an arriving report) judges the
 * receive buffer. An accepted reply restarts the inactivity timer and sends the next request at
 * once instead of waiting for the next transmit tick. Every ending funnels into finish, which
 * stops the timers, closes the routine and reports one outcome. The phase guards make late timer
 * ticks and deferred calls harmless, and alive_ makes them harmless once the engine is destroyed.
 */
#include "transfer/TransferEngine.h"

#include "codeplug/PasswordRecord.h"
#include "hid/HidLink.h"
#include "program/Program.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace lt {

TransferEngine::TransferEngine(HidLink& link, TransferClock& clock, TransferState& state, Program& program,
                               OperationRoutine& routine)
    : link_(link)
    , clock_(clock)
    , state_(state)
    , program_(program)
    , routine_(routine)
    , Timer_Tx(clock.createTimer())
    , Timer_Rx(clock.createTimer())
    , Timer_TimeOut(clock.createTimer())
{
    // Each timer only forwards to its handler, and each handler checks the phase itself, so a tick
    // that fires after the run has ended does nothing.
    Timer_Tx->onTimeout = [this] { Timer_TxTimer(); };
    Timer_Rx->onTimeout = [this] { Timer_RxTimer(); };
    Timer_TimeOut->onTimeout = [this] { Timer_TimeOutTimer(); };
    arrivals_ = QObject::connect(&link_, &HidLink::reportReceived, [this] { reportArrived(); });
}

// The deferred calls from waitWithinTick and WriteEnding hold their own copy of alive_, so
// clearing it here keeps them from touching a destroyed engine.
TransferEngine::~TransferEngine()
{
    *alive_ = false;
    QObject::disconnect(arrivals_);
    stopTimers();
}

RadioImage& TransferEngine::image()
{
    return program_.image;
}

bool TransferEngine::anyTimerActive() const
{
    return Timer_Tx->isActive() || Timer_Rx->isActive() || Timer_TimeOut->isActive();
}

void TransferEngine::stopTimers()
{
    Timer_Tx->stop();
    Timer_Rx->stop();
    Timer_TimeOut->stop();
}

int TransferEngine::bytesHeld() const
{
    // Clamping keeps every count judged later within the receive buffer, even if the link's count
    // is negative or past the buffer's size.
    return std::clamp<int>(link_.ReceiveCount, 0, static_cast<int>(HidLink::kReceiveBufferSize));
}

void TransferEngine::setProgress(int value)
{
    // Steps add up past the ends without harm, for example advanceProgress(5) at 98 shows 100.
    progress_ = std::clamp(value, 0, 100);
    if (onProgress)
        onProgress(progress_);
}

void TransferEngine::advanceProgress(int steps)
{
    setProgress(progress_ + steps);
}

void TransferEngine::ProgramStartClick()
{
    // A second press of Start, or a press after the run has ended, does nothing.
    if (phase_ != Phase::Ready)
        return;
    // Nothing can reach a radio that is not there or may not be opened, so
    // the run ends at once instead of waiting for its timeout.
    if (!link_.radioOpenReadWrite()) {
        // If the radio does open, noAnswer_ stays RadioSilent, so a later timeout is put down to
        // the radio itself.
        noAnswer_ = link_.hasRadio() ? NoAnswer::RadioNotOpened : NoAnswer::NoRadio;
        Timer_TimeOutTimer();
        return;
    }
    stopTimers();
    link_.ReceiveCount = 0;
    OperationStage = 0;
    BlockAddress = 0;
    TransferStep = kStepLink;
    ProgressCount = 0;
    RequestRepeat = 0;
    setProgress(0);
    phase_ = Phase::Running;
    // The first timeout allows 6000 ms because the first request goes out only after 100 ms, while
    // each accepted reply later allows 5000 ms.
    Timer_TimeOut->start(kFirstTimeoutMs);
    Timer_Rx->start(kRxAfterTxMs);
    Timer_Tx->start(kFirstTxMs);
}

void TransferEngine::Timer_TxTimer()
{
    if (phase_ != Phase::Running)
        return;
    // With the receive poll stopped, reportArrived ignores reports until the poll is armed again
    // after the send.
    Timer_Tx->stop();
    Timer_Rx->stop();

    // Only an auto-search pass that has used up its requests returns false, and then neither timer
    // is armed again, so only the inactivity timer can end the wait.
    bool rearm = true;
    switch (TransferStep) {
    case kStepLink:
        rearm = linkStepSend();
        break;
    case kStepPassword:
        Agr_WriteReq_4();
        break;
    case kStepBlocks:
        routine_.run(*this);
        break;
    default:
        break;
    }
    // If the routine ended the run or asked for a wait, nothing is cleared or armed, and the
    // deferred call re-enters this method later.
    if (phase_ != Phase::Running || waitingWithinTick_)
        return;

    // A unit of 0 (a very short download) would never use up the count.
    while (ProgressUnit > 0 && ProgressCount > ProgressUnit) {
        ProgressCount -= ProgressUnit;
        advanceProgress(5);
    }
    // The count restarts at zero, so the next poll judges only bytes counted after this send.
    link_.ReceiveCount = 0;
    if (rearm) {
        // If no reply is accepted within 1000 ms, this tick runs again and sends the same step's
        // request again.
        Timer_Tx->start(kTxMs);
        Timer_Rx->start(kRxAfterTxMs);
    }
}

// With auto-search the request goes out three times per pass; after a pass
// without a reply the run waits for the timeout, or gives up at once when as
// many passes have failed as serial ports were found at start-up.
bool TransferEngine::linkStepSend()
{
    if (!program_.settings.AutoSeachPort) {
        Agr_WriteReq_1();
        return true;
    }
    if (RequestRepeat < kAutoSearchRequests) {
        Agr_WriteReq_1();
        ++RequestRepeat;
        return true;
    }
    // Three requests go out while RequestRepeat counts 0→3. The fourth call resets it and counts
    // one failed pass. With SerialPortCount 2, the second failed pass ends the run.
    RequestRepeat = 0;
    ++state_.searchPassCount;
    if (state_.searchPassCount >= program_.settings.SerialPortCount)
        Timer_TimeOutTimer();
    return false;
}

void TransferEngine::Agr_WriteReq_1()
{
    // A routine that drives the link step builds and sends its own request. Otherwise the
    // routine's request bytes go out unchanged.
    if (routine_.drivesLinkStep()) {
        routine_.run(*this);
        return;
    }
    const QByteArray request = routine_.linkRequest();
    link_.Agr_HidWrite(reinterpret_cast<const uint8_t*>(request.constData()), static_cast<uint16_t>(request.size()));
}

void TransferEngine::Agr_WriteReq_4()
{
    // BlockAddress is 0 and then 16, so two 16-byte reads cover 0xC000..0xC01F before
    // examinePasswordReply reaches 32.
    ReadData(kPasswordAddress + BlockAddress, kPasswordBlock);
}

void TransferEngine::ReadData(int address, uint8_t length)
{
    // A read reply echoes the 4-byte header ahead of the data, so asking for 16 bytes means
    // waiting for 20.
    ExpectedReplyLength = static_cast<uint8_t>(length + kBlockHeader);
    BlockLength = length;
    // The address goes out high byte first, for example 0xC010 becomes 0xC0, 0x10.
    const uint8_t message[kBlockHeader] = {kTagRead, static_cast<uint8_t>(address >> 8),
                                           static_cast<uint8_t>(address & 0xFF), length};
    link_.Agr_HidWrite(message, kBlockHeader);
}

void TransferEngine::WriteData(int address, uint8_t length, const uint8_t* data)
{
    // A write is answered by a single byte, which examineBlockReply expects to be kTagAck.
    ExpectedReplyLength = 1;
    BlockLength = length;
    // Room for the header plus the largest length a uint8_t can give (255).
    uint8_t message[kBlockHeader + 255];
    message[0] = kTagWrite;
    message[1] = static_cast<uint8_t>(address >> 8);
    message[2] = static_cast<uint8_t>(address & 0xFF);
    message[3] = length;
    std::memcpy(message + kBlockHeader, data, length);
    link_.Agr_HidWrite(message, static_cast<uint16_t>(kBlockHeader + length));
}

void TransferEngine::waitWithinTick(int ms)
{
    // While the flag is set, the transmit tick and the receive poll both return without arming
    // anything, until the deferred call clears it.
    waitingWithinTick_ = true;
    clock_.callLater(ms, [this, alive = alive_] {
        if (!*alive || phase_ != Phase::Running)
            return;
        waitingWithinTick_ = false;
        Timer_TxTimer();
    });
}

void TransferEngine::Timer_RxTimer()
{
    if (phase_ != Phase::Running)
        return;
    // The receive handler is attached on each poll, but only while the radio is present and open.
    if (link_.hasRadio() && link_.radioOpenReadWrite())
        link_.attachReceiveHandler();
    examineReply();
    // After the first poll, the poll repeats every 3 ms until a transmit tick stops it.
    if (phase_ == Phase::Running && !waitingWithinTick_)
        Timer_Rx->start(kRxAfterRxMs);
}

// A reply is judged the moment its report arrives rather than at the next
// poll, which would add up to a poll interval to every exchange. Only while
// the poll runs: when it is stopped, nothing may be judged.
void TransferEngine::reportArrived()
{
    if (phase_ == Phase::Running && Timer_Rx->isActive())
        examineReply();
}

void TransferEngine::examineReply()
{
    const int held = bytesHeld();
    switch (TransferStep) {
    case kStepLink:
        examineLinkReply(held);
        break;
    case kStepPassword:
        examinePasswordReply(held);
        break;
    case kStepBlocks:
        examineBlockReply(held);
        break;
    default:
        break;
    }
}

void TransferEngine::examineLinkReply(int held)
{
    // A routine that drives the link step judges its own reply, whatever the buffer holds.
    if (routine_.drivesLinkStep()) {
        routine_.linkReply(*this);
        return;
    }
    // An empty buffer means no reply yet, so the poll simply goes on.
    if (held < 1)
        return;
    // An 'S' accepts the link. Progress moves one step, and acceptReply sends the first password
    // or block request at once.
    if (link_.ReceiveBuffer[0] == kTagLinkAccepted) {
        TransferStep = routine_.skipsPassword() ? kStepBlocks : kStepPassword;
        OperationStage = 0;
        BlockAddress = 0;
        advanceProgress(1);
        acceptReply();
        return;
    }
    // Any other first byte fails the run at once without auto-search. With auto-search it counts
    // as one failed pass.
    if (!program_.settings.AutoSeachPort) {
        Timer_TimeOutTimer();
        return;
    }
    ++state_.searchPassCount;
    if (state_.searchPassCount >= program_.settings.SerialPortCount)
        Timer_TimeOutTimer();
}

void TransferEngine::examinePasswordReply(int held)
{
    // The whole 20-byte reply (header plus 16 data bytes) must be there before it is judged.
    if (held < kPasswordBlock + kBlockHeader)
        return;
    if (link_.ReceiveBuffer[0] != kTagWrite || !storeReadReply(held)) {
        Timer_TimeOutTimer();
        return;
    }
    BlockAddress += kPasswordBlock;
    if (BlockAddress < kPasswordBlocksEnd) {
        acceptReply();
        return;
    }
    // storeReadReply writes at BlockAddress, which is relative, so the password bytes sit at the
    // very start of the image.
    const std::span<const uint8_t, kPasswordRecordSize> record(image().at(0), kPasswordRecordSize);
    if (!CheckPasswordRecord(record, program_.model.text(cp::EnteredPassword))) {
        Agr_PasswordError();
        return;
    }
    // The block step starts from stage 0 at address 0 with no progress counted, whatever the
    // routine did at the link step.
    OperationStage = 0;
    BlockAddress = 0;
    ProgressCount = 0;
    TransferStep = kStepBlocks;
    acceptReply();
}

void TransferEngine::examineBlockReply(int held)
{
    // This waits for 1 byte for a write, or for the header plus the block length for a read.
    if (held < ExpectedReplyLength)
        return;
    if (state_.direction == kDirectionWrite) {
        if (link_.ReceiveBuffer[0] != kTagAck) {
            // The firmware update leaves the buffer alone: the next transmit
            // tick clears it and sends the same block again.
            if (!routine_.ignoresRejectedWrite())
                Timer_TimeOutTimer();
            return;
        }
    } else if (link_.ReceiveBuffer[0] != kTagWrite || !storeReadReply(held)) {
        Timer_TimeOutTimer();
        return;
    }
    // ChannelIndex counts accepted blocks, while BlockAddress and ProgressCount advance by the
    // bytes each block carried.
    BlockAddress += BlockLength;
    ProgressCount += BlockLength;
    ++ChannelIndex;
    acceptReply();
}

// A length byte that claims more data than the buffer holds (or than fits the
// image at the block's address) marks a reply as wrong: nothing stale or out of
// bounds is ever copied.
bool TransferEngine::storeReadReply(int held)
{
    // For example, length 16 needs held ≥ 20, so 18 bytes held refuses the reply. BlockAddress
    // 0x100 with length 16 also needs RadioImage::kSize ≥ 0x110.
    const int length = link_.ReceiveBuffer[3];
    if (kBlockHeader + length > held || BlockAddress < 0
        || BlockAddress + length > static_cast<int>(RadioImage::kSize))
        return false;
    std::memcpy(image().at(static_cast<std::size_t>(BlockAddress)), link_.ReceiveBuffer.data() + kBlockHeader,
                static_cast<std::size_t>(length));
    return true;
}

void TransferEngine::acceptReply()
{
    // The full 5000 ms counts from this accepted reply, and the next request then goes out without
    // waiting for the transmit timer.
    Timer_TimeOut->stop();
    Timer_TimeOut->start(kTimeoutMs);
    Timer_TxTimer();
    // The count is cleared here as well, for the case where the transmit tick ended the run or
    // began a wait and so cleared nothing.
    link_.ReceiveCount = 0;
}

void TransferEngine::WriteEnding()
{
    if (phase_ != Phase::Running)
        return;
    const uint8_t endMarker = kTagEnd;
    link_.Agr_HidWrite(&endMarker, 1);
    // Give the radio a moment with the end marker before the dialog goes.
    phase_ = Phase::Ending;
    stopTimers();
    clock_.callLater(kEndMarkerWaitMs, [this, alive = alive_] {
        if (*alive && phase_ == Phase::Ending)
            finish(TransferOutcome::Success);
    });
}

// Ends without any end marker.
void TransferEngine::SuccessEnding()
{
    finish(TransferOutcome::Success);
}

void TransferEngine::Agr_PasswordError()
{
    // The end marker goes out before finish stops the timers and closes the routine.
    const uint8_t endMarker = kTagEnd;
    link_.Agr_HidWrite(&endMarker, 1);
    finish(TransferOutcome::PasswordError);
}

void TransferEngine::Timer_TimeOutTimer()
{
    finish(TransferOutcome::CommunicationFailure);
}

void TransferEngine::Agr_Close()
{
    stopTimers();
    routine_.close();
}

void TransferEngine::finish(TransferOutcome outcome)
{
    // Only the first ending counts: a later one keeps the stored outcome and calls nothing.
    if (phase_ == Phase::Ended)
        return;
    Agr_Close();
    phase_ = Phase::Ended;
    outcome_ = outcome;
    // By now the timers are stopped and the routine is closed, and afterSuccess runs only after
    // the callback returns.
    if (onEnded)
        onEnded(outcome);
    if (outcome == TransferOutcome::Success)
        routine_.afterSuccess();
}

void TransferEngine::FormClose()
{
    if (phase_ == Phase::Ended)
        return;
    // A run that never started ends with no outcome, and onEnded is not called.
    if (phase_ == Phase::Ready) {
        Agr_Close();
        phase_ = Phase::Ended;
        return;
    }
    // A run that is Running or Ending ends as Closed, without an end marker.
    finish(TransferOutcome::Closed);
}

} // namespace lt
