/*
 * Holds the calibration editor's captions in three languages, one entry for each AdjustmentCaption
 * value, and offers them as the TextTable in which AdjustmentCaptionText looks up a caption for
 * the current interface language.
 */
#include "calibrationui/AdjustmentCaptions.h"

#include "ui/NamedTextTable.h"

namespace lt {

namespace {

using C = AdjustmentCaption;

// Each entry pairs a caption with three texts, one for each interface language. The spaces and
// dashes around the group captions are part of their text and are shown as written.
constexpr NamedText<C> kEntries[] = {
    {C::WideDeviationU, "Wide dev. U", "宽带频偏-U", "寬帶頻偏-U"},
    {C::NarrowDeviationU, "Narrow dev. U", "窄带频偏-U", "窄帶頻偏-U"},
    {C::WideDeviationV, "Wide dev. V", "宽带频偏-V", "寬帶頻偏-V"},
    {C::NarrowDeviationV, "Narrow dev. V", "窄带频偏-V", "窄帶頻偏-V"},
    {C::CtcDeviation, "CTC dev.", "CTC频偏", "CTC頻偏"},
    {C::DcsDeviation, "DCS dev.", "DCS频偏", "DCS頻偏"},
    {C::MicGain, "MIC gain", "MIC增益", "MIC增益"},
    {C::RxDigitalAgc, "RX digital AGC", "RX数字AGC", "RX數字AGC"},
    {C::RxAnalogAgc, "RX analog AGC", "RX模拟AGC", "RX模擬AGC"},
    {C::BatteryNow, "Battery now", "当前电压值", "當前電壓值"},
    {C::VoxNow, "VOX now", "当前声控值", "當前聲控值"},
    {C::ReadVoltage, "Read now", "读取电压", "讀取電壓"},
    {C::RangeGroup, " Extended and locked frequency ranges ", " 扩频锁频范围设置 ", " 擴頻鎖頻範圍設置 "},
    {C::UBandExtended, "U - extended", "U段 - 扩频", "U段 - 擴頻"},
    {C::UBandLocked, "U - locked", "U段 - 锁频", "U段 - 鎖頻"},
    {C::VBandExtended, "V - extended", "V段 - 扩频", "V段 - 擴頻"},
    {C::VBandLocked, "V - locked", "V段 - 锁频", "V段 - 鎖頻"},
    {C::Min, "Min", "最小", "最小"},
    {C::Max, "Max", "最大", "最大"},
    {C::HighestVoltage, "Highest voltage", "最高电压", "最高電壓"},
    {C::PowerOffVoltage, "Off voltage", "关机电压", "關機電壓"},
    {C::AmplifierLevel, "Amplifier level", "音频功放电平", "音頻功放電平"},
    {C::LowLevel, "Low", "低电平", "低電平"},
    {C::HighLevel, "High", "高电平", "高電平"},
    {C::SpeakerDelay, "Spk delay(ms)", "开喇叭延时(MS)", "開喇叭延時(MS)"},
    {C::VoxLevel1, "VOX-1", "V0X-1", "V0X-1"},
    {C::VoxLevel9, "VOX-9", "V0X-9", "V0X-9"},
    {C::NoiseThreshold, "Noise threshold [0-8191]", "噪声阀门 [0-8191]", "噪聲閥門 [0-8191]"},
    {C::On, "On", "开", "開"},
    {C::Off, "Off", "关", "關"},
    {C::Wide, "Wide", "宽带", "寬帶"},
    {C::Narrow, "Narrow", "窄带", "窄帶"},
    {C::SqGroup, "   --------------- SQ fine tuning per band  --------------", "   --------------- 各频段SQ微调  --------------",
     "   --------------- 各頻段SQ微調  --------------"},
    {C::Number, "No.", "序号", "序號"},
    {C::UpToFrequency, "Up to", "频点以下", "頻點以下"},
    {C::Noise, "Noise", "噪声", "噪聲"},
    {C::NarrowSq, "Nar. SQ", "窄带SQ", "窄帶SQ"},
    {C::NarrowNoise, "Nar. noise", "窄带噪声", "窄帶噪聲"},
    {C::ApcGroup, "               APC power adjustment           ", "               APC 功率调整           ",
     "               APC 功率調整           "},
    {C::Frequency, "Frequency", "频率", "頻率"},
    {C::HighPower, "High", "高功率", "高功率"},
    {C::LowPower, "Low", "低功率", "低功率"},
    {C::RxTuning, "RX tune", "接收调谐", "接收調諧"},
    {C::ChipRfOut, "Chip RF out", "芯片Rfout", "芯片Rfout"},
    {C::StepAllRows, "All rows -->", "批量增减 -->", "批量增減 -->"},
    {C::Read, "Read", "读取", "讀取"},
    {C::Write, "Write", "写入", "寫入"},
    {C::WriteAll, "Write all", "全写", "全寫"},
    {C::New, "New", "新建", "新建"},
    {C::Open, "Open", "打开", "打開"},
    {C::Save, "Save", "保存", "保存"},
};

// Being constexpr, the table is formed from the entries at compile time.
constexpr NamedTextTable kTable(kEntries);

} // namespace

// Gives the table that AdjustmentCaptionText indexes by the caption's enum value.
const TextTable& AdjustmentCaptionTable()
{
    return kTable.table();
}

} // namespace lt
