/*
 * Keeps the hint texts for the editor's controls in one table and looks them up by control name.
 * Each entry holds an English, a Simplified Chinese and a Traditional Chinese text. At compile
 * time the three language columns are copied out into arrays whose positions match the entries, so
 * an entry's index selects its text in a TextTable that AppLang reads. SettingHint strips a side
 * suffix before the lookup. GridColumnHint first maps a grid column to a control name.
 * ShowSettingHints applies the results as tooltips across a whole widget tree.
 */
#include "editor/SettingHints.h"

#include "ui/AppLang.h"
#include "ui/TextColumns.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstring>
#include <vector>

namespace lt {

namespace {

// An entry's position is also its index in the three language arrays. Control names must not
// repeat, since the lookup stops at the first match. A grid column shares the text of the control
// that kColumnHints names for it, so editing one text changes both places.
constexpr SettingHintEntry kHints[] = {
    // A frequency-mode side; the grid's columns use the same texts.
    {"eFr_Freq", "Frequency the radio receives on.\nMHz inside the U or V band, in steps of 0.5 kHz (438.12500).",
     "电台的接收频率。\n单位 MHz，须在 U 或 V 频段内，以 0.5 kHz 为单位（438.12500）。",
     "電台的接收頻率。\n單位 MHz，須在 U 或 V 頻段內，以 0.5 kHz 為單位（438.12500）。"},
    {"eFr_TxFreq", "Frequency the radio transmits on.\nMHz inside the U or V band, in steps of 0.5 kHz.",
     "电台的发射频率。\n单位 MHz，须在 U 或 V 频段内，以 0.5 kHz 为单位。",
     "電台的發射頻率。\n單位 MHz，須在 U 或 V 頻段內，以 0.5 kHz 為單位。"},
    {"cbFr_SubaudioDe",
     "Tone a signal must carry to open the squelch; setting it sets the encode tone too.\n"
     "Off, 50 CTCSS tones 67.0 to 254.1 Hz, DCS codes D023N to D754I.",
     "收到的信号须带此亚音频才开启静噪；设置它也同时设置编码亚音频。\n关闭、50 个 CTCSS 67.0~254.1 Hz、DCS D023N~D754I。",
     "收到的信號須帶此亞音頻才開啟靜噪；設置它也同時設置編碼亞音頻。\n關閉、50 個 CTCSS 67.0~254.1 Hz、DCS D023N~D754I。"},
    {"cbFr_SubaudioEn", "Tone sent with every transmission.\nOff, 50 CTCSS tones 67.0 to 254.1 Hz, DCS codes D023N to D754I.",
     "每次发射时附带的亚音频。\n关闭、50 个 CTCSS 67.0~254.1 Hz、DCS D023N~D754I。",
     "每次發射時附帶的亞音頻。\n關閉、50 個 CTCSS 67.0~254.1 Hz、DCS D023N~D754I。"},
    {"cbFr_Power", "Transmit power.\nHigh or Low.", "发射功率。\n大功率或小功率。", "發射功率。\n大功率或小功率。"},
    {"cbFr_Bandwidth", "Channel bandwidth; must match the radios you talk to.\nWide (25 kHz) or Narrow (12.5 kHz).",
     "信道带宽，须与对方电台一致。\n宽带（25 kHz）或窄带（12.5 kHz）。",
     "信道帶寬，須與對方電台一致。\n寬帶（25 kHz）或窄帶（12.5 kHz）。"},
    {"cbFr_BUS", "Busy lockout: no transmitting while the channel is in use.\nOff; DQT: a signal with another tone; CAT: any signal.",
     "遇忙禁发：信道被占用时不能发射。\n关闭；DQT：收到其他亚音频的信号时；CAT：收到任何信号时。",
     "遇忙禁發：信道被佔用時不能發射。\n關閉；DQT：收到其他亞音頻的信號時；CAT：收到任何信號時。"},
    {"cbFr_OffsetDir", "Repeater shift: transmit the offset above (+) or below (-) the receive frequency.\nOff, + or -.",
     "中继频差方向：发射频率比接收频率高（+）或低（-）一个频差。\n关闭、+ 或 -。",
     "中繼頻差方向：發射頻率比接收頻率高（+）或低（-）一個頻差。\n關閉、+ 或 -。"},
    {"eFr_Offset", "Repeater offset between receive and transmit frequency.\nMHz, from 0 to the width of the band, in steps of 0.5 kHz.",
     "接收与发射频率之间的中继频差。\n单位 MHz，0 至频段宽度，以 0.5 kHz 为单位。",
     "接收與發射頻率之間的中繼頻差。\n單位 MHz，0 至頻段寬度，以 0.5 kHz 為單位。"},
    {"cbStep", "Tuning step of the knob and the up and down keys in frequency mode.\n2.5 to 50 kHz.",
     "频率模式下旋钮和上下键的调频步进。\n2.5~50 kHz。", "頻率模式下旋鈕和上下鍵的調頻步進。\n2.5~50 kHz。"},
    {"cbMODE", "What this side works on: a typed frequency, a memory channel, or a channel with its frequency shown.\n"
               "Frequency, Channel or CH + Freq.",
     "该侧的工作模式：输入的频率、存储的信道，或显示频率的信道。\n频率、信道或记忆。",
     "該側的工作模式：輸入的頻率、存儲的信道，或顯示頻率的信道。\n頻率、信道或記憶。"},
    {"cbFr_JiaMi", "Special DCS: one of three coded DCS variants; the other radios must use the same.\nOff or 1 to 3.",
     "特殊 DCS：三种编码的 DCS 之一，对方电台须使用相同设置。\n关闭或 1~3。",
     "特殊 DCS：三種編碼的 DCS 之一，對方電台須使用相同設置。\n關閉或 1~3。"},
    {"cbFr_Comp", "Compander: compresses speech when sending and expands it when receiving, for less noise.\nOff or On.",
     "压扩：发射时压缩、接收时扩展语音，以降低噪声。\n关闭或开启。", "壓擴：發射時壓縮、接收時擴展語音，以降低噪聲。\n關閉或開啟。"},
    {"cbFr_Scr", "Voice scrambler: radios without the same setting hear only noise.\nOff or 1 to 8.",
     "语音扰频：未设置相同扰频的电台只能听到杂音。\n关闭或 1~8。", "語音擾頻：未設置相同擾頻的電台只能聽到雜音。\n關閉或 1~8。"},
    // Columns of the channel grid without a frequency-mode control.
    {"ChannelNumber", "Memory channel number, 1 to 240.\nClick a number to select whole channels.",
     "存储信道号，1~240。\n点击信道号可选择整个信道。", "存儲信道號，1~240。\n點擊信道號可選擇整個信道。"},
    {"ChannelScan", "Whether scanning includes this channel.\nAdd or Delete.", "扫描时是否包含该信道。\n添加或删除。",
     "掃描時是否包含該信道。\n添加或刪除。"},
    {"ChannelName", "Name the radio shows for the channel.\nUp to 10 bytes (5 Chinese characters).",
     "电台为该信道显示的名称。\n最多 10 字节（5 个汉字）。", "電台為該信道顯示的名稱。\n最多 10 字節（5 個漢字）。"},
    // The radio-wide settings.
    {"cbSQL", "Squelch level: how strong a signal must be to be heard.\n0 (always open) to 9 (strong signals only).",
     "静噪等级：信号须多强才能听到。\n0（常开）~9（只有强信号）。", "靜噪等級：信號須多強才能聽到。\n0（常開）~9（只有強信號）。"},
    {"cbTOT", "Transmit time-out: the radio stops transmitting after this long.\nOff or 30 to 270 seconds.",
     "超时禁发：连续发射超过此时间即停止。\n关闭或 30~270 秒。", "超時禁發：連續發射超過此時間即停止。\n關閉或 30~270 秒。"},
    {"cbTOA", "Time-out alert: beeps this many seconds before the transmit time-out.\nOff or 1 to 10 seconds.",
     "超时预警：超时禁发前提前此秒数发出提示音。\n关闭或 1~10 秒。", "超時預警：超時禁發前提前此秒數發出提示音。\n關閉或 1~10 秒。"},
    {"cbSCAN", "How scanning goes on after it stopped on a signal.\nTime: after a few seconds; Carrier: when the signal ends; Seek: it stays.",
     "扫描停在信号上后如何继续。\n时间：数秒后；载波：信号消失后；搜索：停留不动。",
     "掃描停在信號上後如何繼續。\n時間：數秒後；載波：信號消失後；搜索：停留不動。"},
    {"cbPriScan", "Priority channel, checked again and again while scanning.\nOff or channel 1 to 240.",
     "优先信道，扫描时会反复检查。\n关闭或信道 1~240。", "優先信道，掃描時會反覆檢查。\n關閉或信道 1~240。"},
    {"cbKeyLock", "Keypad lock: locked by hand, or by itself after a while without use.\nManual or Auto.",
     "键盘锁：手动锁定，或一段时间不操作后自动锁定。\n手动或自动。", "鍵盤鎖：手動鎖定，或一段時間不操作後自動鎖定。\n手動或自動。"},
    {"cbBackLight", "How long the display light stays on after a key press.\n5, 10, 15 or 20 seconds, or always on.",
     "按键后显示屏背光保持的时间。\n5、10、15、20 秒或常亮。", "按鍵後顯示屏背光保持的時間。\n5、10、15、20 秒或常亮。"},
    {"cbDoubleWatch", "How the radio switches between its A and B sides.\nAuto, On or Off.",
     "电台在 A、B 两侧之间的切换方式。\n自动、开或关。", "電台在 A、B 兩側之間的切換方式。\n自動、開或關。"},
    {"cbAPO", "Automatic power-off after this long without use.\nOff, 10 or 30 minutes, or 1 to 12 hours.",
     "无操作达此时间后自动关机。\n关闭、10 或 30 分钟，或 1~12 小时。", "無操作達此時間後自動關機。\n關閉、10 或 30 分鐘，或 1~12 小時。"},
    {"cbLanguage", "Language of the radio's own display.\nChinese or English.", "电台显示屏的语言。\n中文或英文。",
     "電台顯示屏的語言。\n中文或英文。"},
    {"cbROG", "Roger beep: a short tone sent when the transmit key is released.\nOff or tone 1 to 3.",
     "结束音：松开发射键时发出的短提示音。\n关闭或 1~3 种。", "結束音：鬆開發射鍵時發出的短提示音。\n關閉或 1~3 種。"},
    {"cbMEM", "Home channel of the radio.\nChannel 1 to 240.", "电台的常用信道。\n信道 1~240。", "電台的常用信道。\n信道 1~240。"},
    {"cbMic_SW", "Which microphone the radio listens to.\nThe hand microphone or the radio's own.",
     "电台使用的话筒。\n手咪或主机话筒。", "電台使用的話筒。\n手咪或主機話筒。"},
    {"cbMic_Denoise", "Noise reduction on the microphone.\nOff or On.", "话筒降噪。\n关闭或开启。", "話筒降噪。\n關閉或開啟。"},
    {"cbVOX", "Voice-operated transmit: speaking starts a transmission.\nOff or gain 1 to 9 (higher reacts to quieter voices).",
     "声控发射：讲话即开始发射。\n关闭或增益 1~9（越大越灵敏）。", "聲控發射：講話即開始發射。\n關閉或增益 1~9（越大越靈敏）。"},
    {"cbVOX_DELAY", "How long a voice-operated transmission goes on after you stop speaking.\n0.3 to 3.0 seconds.",
     "停止讲话后声控发射持续的时间。\n0.3~3.0 秒。", "停止講話後聲控發射持續的時間。\n0.3~3.0 秒。"},
    {"ePowerOnMsg", "Text the radio shows when it is switched on.\nUp to 8 bytes (4 Chinese characters).",
     "开机时电台显示的文字。\n最多 8 字节（4 个汉字）。", "開機時電台顯示的文字。\n最多 8 字節（4 個漢字）。"},
    {"ePowerOnMsg2", "Second text shown when the radio is switched on.\nUp to 20 bytes (10 Chinese characters).",
     "开机时显示的第二行文字。\n最多 20 字节（10 个汉字）。", "開機時顯示的第二行文字。\n最多 20 字節（10 個漢字）。"},
    {"eHuHao", "Name of the radio's user, kept in the radio.\nUp to 8 bytes (4 Chinese characters).",
     "持有人名称，存于电台中。\n最多 8 字节（4 个汉字）。", "持有人名稱，存於電台中。\n最多 8 字節（4 個漢字）。"},
    {"cBeep", "A beep on every key press.", "按键时发出提示音。", "按鍵時發出提示音。"},
    {"cNAM", "Channel mode shows the channel's name instead of its frequency.", "信道模式下显示信道名称而非频率。",
     "信道模式下顯示信道名稱而非頻率。"},
    {"cLockSingleFreq", "The display shows one frequency side only.", "显示屏只显示一侧频率。", "顯示屏只顯示一側頻率。"},
    {"cWorkModeLock", "Both sides stay in channel mode; frequency mode cannot be chosen on the radio.\nNeeds a channel in use.",
     "两侧固定在信道模式，电台上不能选择频率模式。\n须至少有一个信道在用。",
     "兩側固定在信道模式，電台上不能選擇頻率模式。\n須至少有一個信道在用。"},
    {"cMenuDisp", "The radio's menu can be opened from its keypad.", "可以在电台键盘上打开菜单。", "可以在電台鍵盤上打開菜單。"},
    {"cWatchMode", "Dual watch: the radio listens on sides A and B by turns.", "双守候：电台轮流守候 A、B 两侧。",
     "雙守候：電台輪流守候 A、B 兩側。"},
};

// Sizes the language arrays from the table, so adding an entry to kHints changes no other count.
constexpr std::size_t kHintCount = std::size(kHints);

// The control whose hint each grid column shows, by column.
constexpr std::array<const char*, 13> kColumnHints = {
    "ChannelNumber", "eFr_Freq",   "eFr_TxFreq", "cbFr_SubaudioDe", "cbFr_SubaudioEn", "cbFr_Power", "cbFr_Bandwidth",
    "ChannelScan",   "cbFr_BUS",   "cbFr_JiaMi", "cbFr_Comp",       "cbFr_Scr",        "ChannelName",
};

// hintOf relies on index i in each of these arrays being entry i of kHints.
constexpr std::array<const char*, kHintCount> kEnglish = TextColumn<&SettingHintEntry::english>(kHints);
constexpr std::array<const char*, kHintCount> kSimplified = TextColumn<&SettingHintEntry::simplified>(kHints);
constexpr std::array<const char*, kHintCount> kTraditional = TextColumn<&SettingHintEntry::traditional>(kHints);

const TextTable& hintTable()
{
    // A function-local static: it is built on the first lookup and shared by every later one.
    static const TextTable table{kEnglish, kSimplified, kTraditional};
    return table;
}

// Linear search by exact, case-sensitive name. The index of the first match selects that entry's
// text in the language AppLang picks. A name with no entry gives an empty string, which callers
// treat as no hint.
QString hintOf(const char* control)
{
    for (std::size_t i = 0; i < kHintCount; ++i) {
        if (std::strcmp(kHints[i].control, control) == 0)
            return AppLang().Text(hintTable(), static_cast<int>(i));
    }
    return {};
}

} // namespace

std::span<const SettingHintEntry> SettingHintEntries()
{
    // The span views the static table, so it stays valid for the rest of the run.
    return kHints;
}

QString SettingHint(const QString& objectName)
{
    QString control = objectName;
    // Removes a single trailing side suffix: "eFr_Freq_A" becomes "eFr_Freq", and "cbSQL" is
    // looked up as it stands. Any name ending in _A or _B loses those two characters.
    if (control.endsWith(QLatin1String("_A")) || control.endsWith(QLatin1String("_B")))
        control.chop(2);
    // The Latin-1 temporary lives until the end of the full expression, which covers the whole
    // strcmp search.
    return hintOf(control.toLatin1().constData());
}

QString GridColumnHint(int column)
{
    // A column outside 0..12 has no hint and gives an empty string instead of an index into
    // kColumnHints.
    if (column < 0 || static_cast<std::size_t>(column) >= kColumnHints.size())
        return {};
    // Example: column 3 maps to cbFr_SubaudioDe, so the grid's decode-tone column shows the same
    // text as each side's decode-tone box.
    return hintOf(kColumnHints[static_cast<std::size_t>(column)]);
}

void ShowSettingHints(QWidget& root)
{
    // Visits every descendant, not only direct children. A control without a hint keeps whatever
    // tooltip it already had, since this pass never clears one.
    for (QWidget* control : root.findChildren<QWidget*>()) {
        const QString hint = SettingHint(control->objectName());
        if (!hint.isEmpty())
            control->setToolTip(hint);
    }
    // Runs after the first pass so each buddy already carries its new tooltip. The label copies it
    // even when it is empty, and this overrides any hint the label got in the first pass.
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->buddy())
            label->setToolTip(label->buddy()->toolTip());
    }
}

} // namespace lt
