/*
 * Checks CheckRadioValues on the sample codeplug. BadValues lists single spoiled values, each with
 * the place, fault and shown values of the one problem it must give. The tests check that clean
 * codeplugs give nothing and that each case gives exactly one problem. They also check that unused
 * channels and typed tones pass and that any random mix of cases is found once each, in window
 * order. The band limits come from the model itself.
 */
#include "codeplug/RadioValueCheck.h"
#include "codeplug/ToneTables.h"
#include "emulator/SampleCodeplug.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace lt::test {
namespace {

// Defaults first, then the sample fill, which leaves every channel in use.
CodeplugModel Sample()
{
    CodeplugModel model;
    model.SetCodeplugDefaults();
    FillSampleCodeplug(model);
    return model;
}

// One spoiled value: spoil changes the model, and place, fault and values describe the problem
// expected; an empty values list is not compared.
struct BadValue {
    const char* name;
    std::function<void(CodeplugModel&)> spoil;
    DifferencePlace place;
    ValueFault fault;
    QStringList values;
};

// The two bands the sample allows, listed after the offending frequency in every OutsideBands
// problem.
const QString kBands[] = {QStringLiteral("136.00000-174.00000"), QStringLiteral("400.00000-470.00000")};

// A channel problem: its number, no side and the field's name.
DifferencePlace Channel(int n, const char* field) { return {n, {}, QString::fromLatin1(field)}; }
DifferencePlace Side(char side, const char* field) { return {0, QLatin1Char(side), QString::fromLatin1(field)}; }
// A setting problem: channel 0 and no side, which is how the ordering check tells settings apart.
DifferencePlace Setting(const char* field) { return {0, {}, QString::fromLatin1(field)}; }

// One value a radio cannot hold each, made in the sample codeplug (every
// channel in use), and the one problem it must give.
const std::vector<BadValue>& BadValues()
{
    // Built once and kept, so the random test can refer to cases by index. Frequencies are shown
    // in MHz with five decimals, cut rather than rounded: 135999999 Hz shows as 135.99999 and
    // 470000001 Hz as 470.00000. A side's transmit of 0 is out of band, while a channel's receive
    // of 0 is NoReceiveFrequency. CTCSS codes are tenths of a hertz, so 65000 shows as 6500.0, and
    // a bad tone type shows as code/type, "885/5".
    static const std::vector<BadValue> cases = {
        {"RxAboveBothBands", [](CodeplugModel& m) { m.channel(2).setRxFreq(966664950); }, Channel(2, "RxFreq"),
         ValueFault::OutsideBands, {QStringLiteral("966.66495"), kBands[0], kBands[1]}},
        {"RxBetweenTheBands", [](CodeplugModel& m) { m.channel(1).setRxFreq(300000000); }, Channel(1, "RxFreq"),
         ValueFault::OutsideBands, {QStringLiteral("300.00000"), kBands[0], kBands[1]}},
        {"RxOneHertzBelowV", [](CodeplugModel& m) { m.channel(1).setRxFreq(135999999); }, Channel(1, "RxFreq"),
         ValueFault::OutsideBands, {QStringLiteral("135.99999"), kBands[0], kBands[1]}},
        {"NoRx", [](CodeplugModel& m) { m.channel(3).setRxFreq(0); }, Channel(3, "RxFreq"), ValueFault::NoReceiveFrequency,
         {QStringLiteral("0")}},
        {"TxAboveU", [](CodeplugModel& m) { m.channel(1).setTxFreq(470000001); }, Channel(1, "TxFreq"),
         ValueFault::OutsideBands, {QStringLiteral("470.00000"), kBands[0], kBands[1]}},
        {"ToneTypeFive", [](CodeplugModel& m) { m.channel(2).setRxTone(885, 5); }, Channel(2, "RxToneCode"),
         ValueFault::NotInList, {QStringLiteral("885/5")}},
        {"DcsCodeNotOctal", [](CodeplugModel& m) { m.channel(1).setTxTone(999, kToneDcsNormal); }, Channel(1, "TxToneCode"),
         ValueFault::NotInList, {}},
        {"CtcssTooHighToType", [](CodeplugModel& m) { m.channel(1).setRxTone(65000, kToneCtcss); }, Channel(1, "RxToneCode"),
         ValueFault::NotInList, {QStringLiteral("6500.0")}},
        {"BusyLockThree", [](CodeplugModel& m) { m.channel(3).setChInfor_BusyFit(3); }, Channel(3, "ChInfor_BusyFit"),
         ValueFault::NotInList, {QStringLiteral("3")}},
        {"ScramblerNine", [](CodeplugModel& m) { m.channel(2).setChInfor_Scr(9); }, Channel(2, "ChInfor_Scr"),
         ValueFault::NotInList, {QStringLiteral("9")}},
        {"SideAFrequency", [](CodeplugModel& m) { m.vfoA().setRxFreq(500000000); }, Side('A', "RxFreq"),
         ValueFault::OutsideBands, {QStringLiteral("500.00000"), kBands[0], kBands[1]}},
        {"SideBWithoutTransmit", [](CodeplugModel& m) { m.vfoB().setTxFreq(0); }, Side('B', "TxFreq"),
         ValueFault::OutsideBands, {QStringLiteral("0"), kBands[0], kBands[1]}},
        {"SideBOffsetDirection", [](CodeplugModel& m) { m.vfoB().setOffsetDir(3); }, Side('B', "OffsetDir"),
         ValueFault::NotInList, {QStringLiteral("3")}},
        {"SideAScrambler", [](CodeplugModel& m) { m.vfoA().setChInfor_Scr(15); }, Side('A', "ChInfor_Scr"),
         ValueFault::NotInList, {QStringLiteral("15")}},
        {"StepNotInTable", [](CodeplugModel& m) { m.set(cp::Step_B, 7000); }, Setting("Step_B"), ValueFault::NotInList,
         {QStringLiteral("7000")}},
        {"ModeThree", [](CodeplugModel& m) { m.set(cp::MODE_A, 3); }, Setting("MODE_A"), ValueFault::NotInList, {QStringLiteral("3")}},
        {"SquelchTen", [](CodeplugModel& m) { m.set(cp::SQL, 10); }, Setting("SQL"), ValueFault::NotInList, {QStringLiteral("10")}},
        {"TimeOutNotThirties", [](CodeplugModel& m) { m.set(cp::TOT, 45); }, Setting("TOT"), ValueFault::NotInList, {QStringLiteral("45")}},
        {"TimeOutAboveList", [](CodeplugModel& m) { m.set(cp::TOT, 300); }, Setting("TOT"), ValueFault::NotInList, {QStringLiteral("300")}},
        {"PreAlertEleven", [](CodeplugModel& m) { m.set(cp::TOA, 11); }, Setting("TOA"), ValueFault::NotInList, {QStringLiteral("11")}},
        {"BackLightSeven", [](CodeplugModel& m) { m.set(cp::BackLight, 7); }, Setting("BackLight"), ValueFault::NotInList, {QStringLiteral("7")}},
        {"PowerOff90", [](CodeplugModel& m) { m.set(cp::APO, 90); }, Setting("APO"), ValueFault::NotInList, {QStringLiteral("90")}},
        {"PowerOff780", [](CodeplugModel& m) { m.set(cp::APO, 780); }, Setting("APO"), ValueFault::NotInList, {QStringLiteral("780")}},
        {"HomeChannelZero", [](CodeplugModel& m) { m.set(cp::MEM, 0); }, Setting("MEM"), ValueFault::NotInList, {QStringLiteral("0")}},
        {"PriorityChannel241", [](CodeplugModel& m) { m.set(cp::PriScan, 241); }, Setting("PriScan"), ValueFault::NotInList, {QStringLiteral("241")}},
        {"VoxDelay700", [](CodeplugModel& m) { m.set(cp::VOX_DELAY, 700); }, Setting("VOX_DELAY"), ValueFault::NotInList, {QStringLiteral("700")}},
        {"RadioLanguageTwo", [](CodeplugModel& m) { m.set(cp::Language, 2); }, Setting("Language"), ValueFault::NotInList, {QStringLiteral("2")}},
    };
    return cases;
}

TEST(RadioValueCheck, ANewAndTheSampleCodeplugHoldNothingARadioCannot)
{
    CodeplugModel fresh;
    fresh.SetCodeplugDefaults();
    // A codeplug with only defaults, and the sample, must both give no problem.
    EXPECT_TRUE(CheckRadioValues(fresh).empty());
    EXPECT_TRUE(CheckRadioValues(Sample()).empty());
}

TEST(RadioValueCheck, EachValueARadioCannotHoldIsNamedWhereTheEditorsShowIt)
{
    for (const BadValue& bad : BadValues()) {
        CodeplugModel model = Sample();
        bad.spoil(model);
        const std::vector<ValueProblem> problems = CheckRadioValues(model);
        // Exactly one problem, so a case must spoil only its own value and trip no other check.
        ASSERT_EQ(problems.size(), 1u) << bad.name;
        EXPECT_EQ(problems[0].place, bad.place) << bad.name;
        EXPECT_EQ(problems[0].fault, bad.fault) << bad.name;
        if (!bad.values.isEmpty()) {
            EXPECT_EQ(problems[0].values, bad.values) << bad.name << ": " << problems[0].values.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST(RadioValueCheck, ChannelsNotInUseAndTypeableTonesPass)
{
    CodeplugModel model = Sample();
    // Channel 100 is out of use, so its out-of-band frequency and scrambler 12 are not checked.
    model.SetChannelUsed(100, false);
    model.channel(100).setRxFreq(966664950);
    model.channel(100).setChInfor_Scr(12);
    // 884 is 88.4 Hz, which is passed as a typed tone.
    model.channel(1).setRxTone(884, kToneCtcss); // 88.4: not standard, but typed
    model.channel(1).setTxTone(0x2800 + 0777, kToneDcsInverted);
    // With no tone type the code is not looked at.
    model.channel(2).setRxTone(1234, kToneNone);
    // Unlike a side, whose transmit of 0 is a problem.
    model.channel(3).setTxFreq(0); // a channel may leave transmit empty
    EXPECT_TRUE(CheckRadioValues(model).empty());

    // Raising the codeplug's own U-band top to 480 MHz makes 475 MHz pass.
    model.bands.UBandMax = 480000000;
    model.channel(1).setRxFreq(475000000);
    EXPECT_TRUE(CheckRadioValues(model).empty()) << "the limits are the codeplug's own";
}

// Any number of bad values, spread over channels, sides and settings: each is
// found once, and they come in the order the window lists them.
TEST(RadioValueCheck, EveryBadValueOfARandomMixIsFoundOnceInOrder)
{
    // A new seed each time, printed with every failure so that the failing mix can be traced.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const std::vector<BadValue>& cases = BadValues();
    for (int run = 0; run < 200; ++run) {
        CodeplugModel model = Sample();
        std::vector<std::size_t> chosen;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Each case is picked with a chance of about one in three.
            if (random() % 3 == 0)
                chosen.push_back(i);
        }
        // Two cases on the same field would hide one another.
        std::vector<DifferencePlace> expected;
        // Cases sharing a place, such as the two TOT cases or two receive frequencies on channel
        // 1, would leave one problem for two spoils, so only the first is applied.
        for (std::size_t i : chosen) {
            if (std::ranges::find(expected, cases[i].place) != expected.end())
                continue;
            cases[i].spoil(model);
            expected.push_back(cases[i].place);
        }
        std::vector<DifferencePlace> found;
        for (const ValueProblem& problem : CheckRadioValues(model))
            found.push_back(problem.place);
        ASSERT_EQ(found.size(), expected.size()) << "seed " << seed << " run " << run;
        for (const DifferencePlace& place : expected)
            EXPECT_EQ(std::ranges::count(found, place), 1) << "seed " << seed << ' ' << place.name.toStdString();
        // Equal ranks may follow each other, since several fields can share a channel and every
        // setting ranks 1000.
        for (std::size_t i = 1; i < found.size(); ++i) {
            // Channels rank by number, sides by 500 plus the letter (A gives 565, B gives 566),
            // and settings by 1000, giving channels, then sides, then settings.
            const auto rank = [](const DifferencePlace& p) { return p.channel > 0 ? p.channel : p.vfo.isNull() ? 1000 : 500 + p.vfo.unicode(); };
            EXPECT_LE(rank(found[i - 1]), rank(found[i])) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace lt::test
