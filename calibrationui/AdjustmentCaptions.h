#pragma once

#include "ui/AppLang.h"

#include <QString>

namespace lt {

// The captions of the calibration editor: the Simplified Chinese ones are the
// editor's established texts, the English and Traditional Chinese ones show
// when those languages are chosen. Hints in square brackets and the level
// names ("SQ-1") read the same in every language and are not listed.
enum class AdjustmentCaption {
    WideDeviationU,
    NarrowDeviationU,
    WideDeviationV,
    NarrowDeviationV,
    CtcDeviation,
    DcsDeviation,
    MicGain,
    RxDigitalAgc,
    RxAnalogAgc,
    BatteryNow,
    VoxNow,
    ReadVoltage,
    RangeGroup,
    UBandExtended,
    UBandLocked,
    VBandExtended,
    VBandLocked,
    Min,
    Max,
    HighestVoltage,
    PowerOffVoltage,
    AmplifierLevel,
    LowLevel,
    HighLevel,
    SpeakerDelay,
    VoxLevel1,
    VoxLevel9,
    NoiseThreshold,
    On,
    Off,
    Wide,
    Narrow,
    SqGroup,
    Number,
    UpToFrequency,
    Noise,
    NarrowSq,
    NarrowNoise,
    ApcGroup,
    Frequency,
    HighPower,
    LowPower,
    RxTuning,
    ChipRfOut,
    StepAllRows,
    Read,
    Write,
    WriteAll,
    New,
    Open,
    Save,
    kCount
};

const TextTable& AdjustmentCaptionTable();

// The caption in the current interface language, ready for a widget.
inline QString AdjustmentCaptionText(AdjustmentCaption caption)
{
    return AppLang().Text(AdjustmentCaptionTable(), static_cast<int>(caption));
}

} // namespace lt
