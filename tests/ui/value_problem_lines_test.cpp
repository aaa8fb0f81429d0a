/*
 * Checks the one-line descriptions of invalid values in each interface language, and the cap on
 * how many lines are listed before the rest are only counted. A problem is given as a place (a
 * channel number, an optional VFO letter and a field name), a fault kind, and the values to quote.
 * The expected lines show channel fields named by their grid column and other fields named by
 * their options-page label.
 */
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/ValueProblemLines.h"

#include <gtest/gtest.h>

namespace lt::test {
namespace {

class ValueProblemLinesTest : public ::testing::Test {
protected:
    // Each test changes the program-wide language; resetting it to English after every test keeps
    // the next test from inheriting it.
    void TearDown() override { AppLang().SetInterfaceLanguage(0); }
};

// The offending value comes first, followed by the two allowed band ranges, which the lines join
// with "or".
const QStringList kOutside{QStringLiteral("966.66495"), QStringLiteral("136.00000-174.00000"), QStringLiteral("400.00000-470.00000")};

TEST_F(ValueProblemLinesTest, EachProblemIsNamedAsTheGridAndTheOptionsPageNameIt)
{
    const struct {
        int language;
        ValueProblem problem;
        const char* line;
    } cases[] = {
        {0, {{7, {}, QStringLiteral("RxFreq")}, ValueFault::OutsideBands, kOutside},
         "channel 7, column RX Freq.: 966.66495 MHz is outside the bands 136.00000-174.00000 or 400.00000-470.00000 MHz"},
        {1, {{7, {}, QStringLiteral("RxFreq")}, ValueFault::OutsideBands, kOutside},
         "信道 7，接收频率 列：966.66495 MHz 不在频段 136.00000-174.00000 或 400.00000-470.00000 MHz 之内"},
        {2, {{12, {}, QStringLiteral("ChInfor_BusyFit")}, ValueFault::NotInList, {QStringLiteral("3")}},
         "信道 12，遇忙禁發 欄：3 不是列表中的值"},
        {0, {{3, {}, QStringLiteral("RxFreq")}, ValueFault::NoReceiveFrequency, {QStringLiteral("0")}},
         "channel 3, column RX Freq.: in use without a receive frequency"},
        {0, {{0, QLatin1Char('B'), QStringLiteral("TxFreq")}, ValueFault::OutsideBands, kOutside},
         "VFO B, TX Frequency: 966.66495 MHz is outside the bands 136.00000-174.00000 or 400.00000-470.00000 MHz"},
        {1, {{0, QLatin1Char('A'), QStringLiteral("RxFreq")}, ValueFault::OutsideBands, kOutside},
         "频率模式 A，RX 频率：966.66495 MHz 不在频段 136.00000-174.00000 或 400.00000-470.00000 MHz 之内"},
        {0, {{0, {}, QStringLiteral("Step_B")}, ValueFault::NotInList, {QStringLiteral("7000")}},
         "VFO B, Step: 7000 is not one of the list's values"},
        {0, {{0, {}, QStringLiteral("SQL")}, ValueFault::NotInList, {QStringLiteral("10")}}, "SQL: 10 is not one of the list's values"},
        {2, {{0, {}, QStringLiteral("SQL")}, ValueFault::NotInList, {QStringLiteral("10")}}, "靜噪等級：10 不是列表中的值"},
    };
    // Language 0 is English, 1 Simplified and 2 Traditional; channel number 0 gives no channel
    // prefix, as the VFO and SQL cases show.
    for (const auto& c : cases) {
        AppLang().SetInterfaceLanguage(c.language);
        EXPECT_EQ(ValueProblemLine(c.problem), QString::fromUtf8(c.line));
    }
}

TEST_F(ValueProblemLinesTest, TheFirstTwentyAreListedAndTheRestCounted)
{
    std::vector<ValueProblem> problems;
    for (int n = 1; n <= 25; ++n)
        problems.push_back({{n, {}, QStringLiteral("ChInfor_Scr")}, ValueFault::NotInList, {QStringLiteral("9")}});
    // 25 problems give 20 listed lines plus one counting line, 21 in all; the counting line is the
    // MoreLines text filled in with 25 - 20 = 5.
    const QStringList lines = ValueProblemLines(problems).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], ValueProblemLine(problems[0]));
    EXPECT_EQ(lines[19], ValueProblemLine(problems[19]));
    EXPECT_EQ(lines[20], AddedText(Added::MoreLines).arg(5));

    problems.resize(20);
    // With exactly 20 problems none are left over, so no counting line is added.
    EXPECT_EQ(ValueProblemLines(problems).split(QLatin1Char('\n')).size(), 20) << "nothing more to count";
}

} // namespace
} // namespace lt::test
