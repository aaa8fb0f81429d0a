#include "codeplug/RadioValueCheck.h"

#include "codeplug/ToneTables.h"
#include "codeplug/ValueEncodings.h"

#include <algorithm>
#include <functional>

namespace lt {

namespace {

using Allowed = std::function<bool(uint32_t)>;

Allowed upTo(uint32_t last)
{
    return [last](uint32_t v) { return v <= last; };
}

Allowed between(uint32_t first, uint32_t last)
{
    return [first, last](uint32_t v) { return v >= first && v <= last; };
}

template <std::size_t N, class T>
Allowed oneOf(const std::array<T, N>& values)
{
    return [values](uint32_t v) { return std::ranges::find(values, v) != values.end(); };
}

bool totInList(uint32_t seconds) { return seconds <= 270 && seconds % 30 == 0; }

bool apoInList(uint32_t minutes)
{
    return minutes == 0 || minutes == 10 || minutes == 30 || (minutes >= 60 && minutes <= 720 && minutes % 60 == 0);
}

struct SettingRule {
    const cp::Field& field;
    Allowed allowed;
};

// The settings the options page edits with a list, and the values its lists
// offer.
const std::vector<SettingRule>& settingRules()
{
    static const std::vector<SettingRule> rules = {
        {cp::Step_A, oneOf(kSteps)},
        {cp::MODE_A, upTo(2)},
        {cp::Step_B, oneOf(kSteps)},
        {cp::MODE_B, upTo(2)},
        {cp::SQL, upTo(9)},
        {cp::TOT, totInList},
        {cp::TOA, upTo(10)},
        {cp::SCAN, upTo(2)},
        {cp::PriScan, upTo(cp::kChannelCount)},
        {cp::KeyLock, upTo(1)},
        {cp::BackLight, oneOf(std::array<uint32_t, 5>{5, 10, 15, 20, 255})},
        {cp::DoubleWatch, upTo(2)},
        {cp::APO, apoInList},
        {cp::Language, upTo(1)},
        {cp::ROG, upTo(3)},
        {cp::MEM, between(1, cp::kChannelCount)},
        {cp::Mic_SW, upTo(1)},
        {cp::Mic_Denoise, upTo(1)},
        {cp::VOX, upTo(9)},
        {cp::VOX_DELAY, oneOf(kVoxDelays)},
    };
    return rules;
}

// A tone the tone box could have stored: none, or one whose text reads back
// as the same code and type.
bool toneInList(const Tone& tone)
{
    if (tone.type == kToneNone)
        return true;
    const std::optional<Tone> typed = TextToTone(ToneToText(tone));
    return typed && *typed == tone;
}

QString toneValue(const Tone& tone)
{
    const QString text = ToneToText(tone);
    return text.isEmpty() ? QStringLiteral("%1/%2").arg(tone.code).arg(tone.type) : text;
}

QString bandText(uint32_t min, uint32_t max)
{
    return FreqToText(min) + QLatin1Char('-') + FreqToText(max);
}

class Checker {
public:
    explicit Checker(const CodeplugModel& model) : model_(model) {}

    void record(int channel, QChar side, const ChannelRecord& record)
    {
        const DifferencePlace rx{channel, side, QStringLiteral("RxFreq")};
        if (channel > 0 && record.RxFreq() == 0)
            add(rx, ValueFault::NoReceiveFrequency, {FreqToText(0)});
        else
            frequency(rx, record.RxFreq());
        // A channel may leave its transmit frequency empty; a side may not.
        if (channel == 0 || record.TxFreq() != 0)
            frequency({channel, side, QStringLiteral("TxFreq")}, record.TxFreq());
        tone({channel, side, QStringLiteral("RxToneCode")}, {record.RxToneCode(), record.RxToneType()});
        tone({channel, side, QStringLiteral("TxToneCode")}, {record.TxToneCode(), record.TxToneType()});
        list({channel, side, QStringLiteral("ChInfor_BusyFit")}, record.ChInfor_BusyFit(), 2);
        list({channel, side, QStringLiteral("ChInfor_Scr")}, record.ChInfor_Scr(), 8);
        if (channel == 0)
            list({channel, side, QStringLiteral("OffsetDir")}, record.OffsetDir(), 2);
    }

    void setting(const SettingRule& rule)
    {
        const uint32_t value = model_.get(rule.field);
        if (!rule.allowed(value))
            add({0, {}, QString::fromLatin1(rule.field.name)}, ValueFault::NotInList, {QString::number(value)});
    }

    std::vector<ValueProblem> problems;

private:
    void add(DifferencePlace place, ValueFault fault, QStringList values)
    {
        problems.push_back({std::move(place), fault, std::move(values)});
    }

    void frequency(const DifferencePlace& place, uint32_t hz)
    {
        const BandLimits& bands = model_.bands;
        if (!InBands(hz, bands))
            add(place, ValueFault::OutsideBands,
                {FreqToText(hz), bandText(bands.VBandMin, bands.VBandMax), bandText(bands.UBandMin, bands.UBandMax)});
    }

    void tone(const DifferencePlace& place, const Tone& stored)
    {
        if (!toneInList(stored))
            add(place, ValueFault::NotInList, {toneValue(stored)});
    }

    void list(const DifferencePlace& place, uint32_t value, uint32_t last)
    {
        if (value > last)
            add(place, ValueFault::NotInList, {QString::number(value)});
    }

    const CodeplugModel& model_;
};

} // namespace

bool InBands(uint32_t hz, const BandLimits& bands)
{
    return (hz >= bands.VBandMin && hz <= bands.VBandMax) || (hz >= bands.UBandMin && hz <= bands.UBandMax);
}

std::vector<ValueProblem> CheckRadioValues(const CodeplugModel& model)
{
    Checker checker(model);
    for (int n = 1; n <= cp::kChannelCount; ++n) {
        if (model.IsChannelUsed(n))
            checker.record(n, {}, model.channel(n));
    }
    checker.record(0, QLatin1Char('A'), model.vfoA());
    checker.record(0, QLatin1Char('B'), model.vfoB());
    for (const SettingRule& rule : settingRules())
        checker.setting(rule);
    return std::move(checker.problems);
}

} // namespace lt
