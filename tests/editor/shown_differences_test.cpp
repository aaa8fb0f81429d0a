/*
 * Checks how field differences between two codeplugs are named and shown in the three interface
 * languages. Each case builds two codeplugs from one base that differ in one field.
 * CompareCodeplugs lists the raw differences, and ShowDifferences turns each into a name and two
 * display texts. WithoutRepeats then drops entries that would show twice. ShowDifferences is
 * called again after every language change, and TearDown hands the language back to detection. A
 * separate test checks that one tone change gives two raw differences but one shown entry.
 */
#include "codeplug/CodeplugDiff.h"
#include "codeplug/CodeplugLayout.h"
#include "codeplug/CodeplugModel.h"
#include "editor/ShownDifferences.h"
#include "ui/AppLang.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace lt::test {
namespace {

// The channel every single-channel case edits. codeplug() marks it used and gives it frequencies,
// so it is in use in both codeplugs.
constexpr int kChannel = 12;

// Two codeplugs alike but for one field, which each case sets to one value in
// the first and another in the second.
using SetField = void (*)(CodeplugModel& model, bool second);

// One kind of field and what the window calls it and shows for it, in English,
// Simplified and Traditional Chinese.
struct Case {
    const char* kind;
    SetField set;
    // Each array is indexed by the interface language setting, 0 to 2, which the test uses as the
    // index.
    std::array<const char*, 3> name;
    std::array<const char*, 3> first;
    std::array<const char*, 3> second;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.kind;
}

// Gives one text for all three languages, for values such as numbers and frequencies that show
// alike in each.
template <typename T>
constexpr std::array<T, 3> same(T text)
{
    return {text, text, text};
}

// Frequencies are set in Hz and shown in MHz with five decimals, e.g. 145500000 shows as
// 145.50000. In the channel-in-use case the first codeplug has channel 40 used and the second does
// not, so first reads Yes and second No. The SQL case with 20 and 30 expects the English name in
// every language and the bare numbers. Fields with no grid column or control are named by their
// raw field name, such as Ch_SquelchMode or AlarmMode.
const Case kCases[] = {
    {"channel frequency", [](CodeplugModel& m, bool b) { m.channel(kChannel).setRxFreq(b ? 146000000 : 145500000); },
     {"channel 12 RX Freq.", "信道 12 接收频率", "信道 12 接收頻率"}, same("145.50000"), same("146.00000")},
    {"channel tone, code and type at once", [](CodeplugModel& m, bool b) { m.channel(kChannel).setRxTone(b ? 10259 : 885, b ? 2 : 1); },
     {"channel 12 QT/DQT Dec", "信道 12 亚音频解码", "信道 12 亞音頻解碼"}, same("88.5"), same("D023N")},
    {"channel list", [](CodeplugModel& m, bool b) { m.channel(kChannel).setChInfor_Pow(b ? 0 : 1); },
     {"channel 12 TX Power", "信道 12 发射功率", "信道 12 發射功率"}, {"High", "高", "高"}, {"Low", "低", "低"}},
    {"channel name", [](CodeplugModel& m, bool b) { m.channel(kChannel).setChName(b ? "CALL" : "HOME"); },
     {"channel 12 Name", "信道 12 信道别名", "信道 12 信道別名"}, same("HOME"), same("CALL")},
    {"channel in use", [](CodeplugModel& m, bool b) { m.SetChannelUsed(40, !b); },
     {"channel 40 In use", "信道 40 使用中", "信道 40 使用中"}, {"Yes", "是", "是"}, {"No", "否", "否"}},
    {"channel field the grid does not show", [](CodeplugModel& m, bool b) { m.channel(kChannel).setCh_SquelchMode(b ? 2 : 1); },
     {"channel 12 Ch_SquelchMode", "信道 12 Ch_SquelchMode", "信道 12 Ch_SquelchMode"}, same("1"), same("2")},
    {"frequency-mode frequency", [](CodeplugModel& m, bool b) { m.vfoB().setRxFreq(b ? 440000000 : 439500000); },
     {"VFO B RX Frequency", "频率模式 B RX 频率", "頻率模式 B RX 頻率"}, same("439.50000"), same("440.00000")},
    {"frequency-mode list", [](CodeplugModel& m, bool b) { m.vfoA().setOffsetDir(b ? 2 : 1); },
     {"VFO A Offset Dir", "频率模式 A 频差方向", "頻率模式 A 頻差方向"}, same("+"), same("-")},
    {"frequency-mode setting beside the record", [](CodeplugModel& m, bool b) { m.set(cp::Step_B, b ? 12500 : 25000); },
     {"VFO B Step", "频率模式 B 步进", "頻率模式 B 步進"}, same("25K"), same("12.5K")},
    {"setting list", [](CodeplugModel& m, bool b) { m.set(cp::SQL, b ? 7 : 5); },
     {"SQL", "静噪等级", "靜噪等級"}, same("5"), same("7")},
    {"setting list showing neither value", [](CodeplugModel& m, bool b) { m.set(cp::SQL, b ? 30 : 20); },
     same("SQL"), same("20"), same("30")},
    {"setting switch", [](CodeplugModel& m, bool b) { m.set(cp::Beep, b ? 0 : 1); },
     {"Key Beep", "按键音", "按鍵音"}, {"ON", "开启", "開啟"}, {"OFF", "关闭", "關閉"}},
    {"setting text", [](CodeplugModel& m, bool b) { m.setText(cp::PowerOnMsg, b ? "WORLD" : "HELLO"); },
     {"Power On Msg", "开机信息", "開機信息"}, same("HELLO"), same("WORLD")},
    {"setting without a control", [](CodeplugModel& m, bool b) { m.set(cp::AlarmMode, b ? 1 : 0); },
     same("AlarmMode"), same("0"), same("1")},
};

class ShownDifferences : public ::testing::TestWithParam<Case> {
protected:
    // Every case sets languages 0 to 2, so afterwards the language is handed back to detection.
    void TearDown() override { AppLang().fSetDetectType(); }

    // Both codeplugs are built by the same steps and differ only in what c.set does with second.
    // Channels 12 and 40 are marked used with equal RX and TX frequencies before the case's
    // change.
    static CodeplugModel codeplug(const Case& c, bool second)
    {
        CodeplugModel model;
        model.SetCodeplugDefaults();
        model.SetChannelUsed(kChannel, true);
        model.channel(kChannel).setRxFreq(145500000);
        model.channel(kChannel).setTxFreq(145500000);
        model.SetChannelUsed(40, true);
        model.channel(40).setRxFreq(433000000);
        model.channel(40).setTxFreq(433000000);
        // The case's change comes last so it overrides the base, e.g. the channel frequency case
        // moves channel 12's RX frequency from 145500000 to 146000000.
        c.set(model, second);
        return model;
    }
};

TEST_P(ShownDifferences, NameTheFieldAsTheWindowDoesAndShowBothValuesAsItsControlDoes)
{
    const Case& c = GetParam();
    const CodeplugModel first = codeplug(c, false);
    const CodeplugModel second = codeplug(c, true);
    // One case can give several raw differences; the tone case changes both tone and type. The
    // shown list must still come down to a single entry.
    const std::vector<FieldDifference> differences = CompareCodeplugs(first, second);
    ASSERT_FALSE(differences.empty());

    for (int language = 0; language < 3; ++language) {
        AppLang().SetInterfaceLanguage(language);
        const std::vector<ShownDifference> shown = WithoutRepeats(ShowDifferences(differences, first, second));
        ASSERT_EQ(shown.size(), 1u) << "language " << language << ", first: " << ShownName(shown.front()).toStdString();
        const auto i = static_cast<std::size_t>(language);
        EXPECT_EQ(ShownName(shown[0]), QString::fromUtf8(c.name[i])) << "language " << language;
        EXPECT_EQ(shown[0].first, QString::fromUtf8(c.first[i])) << "language " << language;
        EXPECT_EQ(shown[0].second, QString::fromUtf8(c.second[i])) << "language " << language;
        // The shown entry must keep the place of the first raw difference.
        EXPECT_EQ(shown[0].place, PlaceOf(differences[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFieldKind, ShownDifferences, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// A tone changing from CTCSS to DCS differs in two fields; the list keeps
// both, one for one, and only the repeat goes when shown, also when another
// field of the channel lies between them.
TEST(ShownDifferenceList, KeepsOneEntryPerDifferenceUntilRepeatsAreDropped)
{
    CodeplugModel first;
    first.SetCodeplugDefaults();
    first.SetChannelUsed(kChannel, true);
    first.channel(kChannel).setRxFreq(145500000);
    first.channel(kChannel).setRxTone(885, 1);
    // The second codeplug starts as a copy, so only the changes below differ: the RX tone and its
    // type, the TX tone, and SQL.
    CodeplugModel second = first;
    second.channel(kChannel).setRxTone(10259, 2);
    second.channel(kChannel).setTxTone(885, 1);
    second.set(cp::SQL, 7);

    AppLang().SetInterfaceLanguage(0);
    const std::vector<FieldDifference> differences = CompareCodeplugs(first, second);
    const std::vector<ShownDifference> shown = ShowDifferences(differences, first, second);
    // ShowDifferences gives one entry per raw difference; merging is left to WithoutRepeats.
    ASSERT_EQ(shown.size(), differences.size());
    ASSERT_GE(differences.size(), 4u);
    const std::vector<ShownDifference> once = WithoutRepeats(shown);
    // Three remain from at least four: the RX tone's raw differences merge into one, and the raw
    // order is kept, so Dec comes before Enc and SQL comes last.
    ASSERT_EQ(once.size(), 3u);
    EXPECT_EQ(ShownName(once[0]), QStringLiteral("channel 12 QT/DQT Dec"));
    EXPECT_EQ(ShownName(once[1]), QStringLiteral("channel 12 QT/DQT Enc"));
    EXPECT_EQ(ShownName(once[2]), QStringLiteral("SQL"));
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
