/*
 * Wires the program's codeplug and service routines to the in-process radio emulator, and decodes
 * what the program wrote to the loopback backend back into messages and blocks. start builds a
 * fresh engine for each run over the shared link and environment state. run moves the virtual
 * clock until that engine has an outcome. The destructor fails the test if the emulator logged any
 * refusal.
 */
#include "support/RadioRig.h"

#include "codeplug/RadioImagePacking.h"
#include "emulator/SampleCodeplug.h"
#include "transfer/CodeplugOperations.h"
#include "transfer/ServiceOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace lt::test {

namespace {

// The service routines' random bytes, fixed so that what they send can be
// compared byte for byte.
void FixedScramble(std::span<uint8_t> out)
{
    // A fixed ramp: byte i is 0x3C + 11·i, cut to eight bits, so byte 0 is 0x3C and byte 1 is
    // 0x47.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<uint8_t>(0x3C + 11 * i);
}

} // namespace

RadioRig::RadioRig()
{
    program.settings.AutoSeachPort = false;
    RegisterCodeplugOperations(env.operations, program);
    RegisterServiceOperations(env.operations, program, FixedScramble);
    link.HidCtlDeviceChange();
}

RadioRig::~RadioRig()
{
    EXPECT_TRUE(emulator.refusals().isEmpty()) << emulator.refusals().join(QLatin1Char('\n')).toStdString();
}

void RadioRig::start(int32_t operation, int32_t direction)
{
    env.state.TransferOperation = operation;
    env.state.direction = direction;
    // Each call makes a new routine and engine; assigning them destroys the previous pair.
    routine = env.operations.create(operation, direction);
    engine = std::make_unique<TransferEngine>(link, clock, env.state, program, *routine);
    engine->ProgramStartClick();
}

std::optional<TransferOutcome> RadioRig::run(int32_t operation, int32_t direction, int64_t limitMs)
{
    start(operation, direction);
    // If limitMs passes first, the outcome is still empty and run returns nullopt.
    clock.advanceUntil([&] { return engine->outcome().has_value(); }, limitMs);
    return engine->outcome();
}

std::vector<QByteArray> RadioRig::sentMessages() const
{
    std::vector<QByteArray> messages;
    QByteArray pending;
    for (const QByteArray& report : backend.writtenReports) {
        // The leading byte of each report is dropped before the message is read.
        const QByteArray payload = report.mid(1);
        if (static_cast<uint8_t>(payload[0]) != HidLink::kChunkTag) {
            messages.push_back(payload);
            continue;
        }
        // A chunk carries its tag, the chunk count, its index, then up to kChunkPayload bytes.
        // Index 0 starts a new message and index count-1 completes it; with count 3, the message
        // is pushed after index 2.
        const int count = static_cast<uint8_t>(payload[1]);
        const int index = static_cast<uint8_t>(payload[2]);
        if (index == 0)
            pending.clear();
        pending += payload.mid(3, HidLink::kChunkPayload);
        if (index + 1 == count)
            messages.push_back(pending);
    }
    return messages;
}

std::vector<QByteArray> RadioRig::sentAfterLinkRequest() const
{
    std::vector<QByteArray> messages = sentMessages();
    if (!messages.empty())
        messages.erase(messages.begin());
    return messages;
}

std::vector<RadioRig::Block> RadioRig::sentBlocks(char tag) const
{
    std::vector<Block> blocks;
    for (const QByteArray& m : sentMessages()) {
        if (m.size() < 4 || m[0] != tag)
            continue;
        // A block message is tag, address high byte, address low byte, length. For example
        // 'W',0x01,0x20,0x10 gives address 288 and length 16. Only a 'W' carries its 16 data bytes
        // after that.
        const int length = static_cast<uint8_t>(m[3]);
        blocks.push_back({tag, (static_cast<uint8_t>(m[1]) << 8) | static_cast<uint8_t>(m[2]), length,
                          tag == 'W' ? m.mid(4, length) : QByteArray()});
    }
    return blocks;
}

QByteArray RadioRig::memory(int address, int length) const
{
    // Copies length bytes straight out of the emulator's memory, starting at address.
    return QByteArray(reinterpret_cast<const char*>(emulator.memory.data()) + address, length);
}

void RadioRig::loadSampleCodeplug()
{
    FillSampleCodeplug(program.model);
    // The write packing works on a copy, leaving program.model as FillSampleCodeplug filled it.
    CodeplugModel copy = program.model;
    RadioImage image;
    GetDataForWrite(copy, image);
    std::copy(image.bytes.begin(), image.bytes.end(), emulator.memory.begin());
}

} // namespace lt::test
