/*
 * Turns each value problem into one line in the interface language. The place comes first: a
 * channel's column, a frequency-mode side's field, or a setting. It is named by looking up its
 * field name in one of three tables that map field names to entries of the main text table, and
 * the fault's wording follows. A field name missing from its table appears as it stands.
 * ValueProblemLines joins at most kListedProblems lines and passes the count of the rest to
 * MessageLines.
 */
#include "ui/ValueProblemLines.h"

#include "ui/AddedTexts.h"
#include "ui/AppLang.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace lt {

namespace {

// As many as a message shows whole on a small screen, as for a channel list.
constexpr int kListedProblems = 20;

// The field is matched exactly against the name the problem carries. The side letter lets two
// settings share one label and differ only in their side wording.
struct Named {
    std::string_view field;
    int entry;    // the main text table's entry of its header or label
    char side;    // for a setting of one frequency-mode side, else 0
};

// The grid's column headers.
constexpr std::array<Named, 6> kColumns = {{
    {"RxFreq", 16, 0},
    {"TxFreq", 17, 0},
    {"RxToneCode", 18, 0},
    {"TxToneCode", 19, 0},
    {"ChInfor_BusyFit", 23, 0},
    {"ChInfor_Scr", 299, 0},
}};

// The labels of a frequency-mode panel; its two frequencies read "RX " and
// "TX " before entry 37.
constexpr std::array<Named, 5> kSideFields = {{
    {"RxToneCode", 38, 0},
    {"TxToneCode", 39, 0},
    {"ChInfor_BusyFit", 74, 0},
    {"ChInfor_Scr", 299, 0},
    {"OffsetDir", 42, 0},
}};

// The labels of the options page's lists.
constexpr std::array<Named, 20> kSettings = {{
    {"Step_A", 51, 'A'},   {"MODE_A", 56, 'A'}, {"Step_B", 51, 'B'}, {"MODE_B", 56, 'B'},
    {"SQL", 44, 0},        {"TOT", 48, 0},      {"TOA", 49, 0},      {"SCAN", 54, 0},
    {"PriScan", 55, 0},    {"KeyLock", 60, 0},  {"BackLight", 59, 0}, {"DoubleWatch", 50, 0},
    {"APO", 63, 0},        {"Language", 278, 0}, {"ROG", 62, 0},     {"MEM", 300, 0},
    {"Mic_SW", 305, 0},    {"Mic_Denoise", 306, 0}, {"VOX", 46, 0},  {"VOX_DELAY", 47, 0},
}};

template <std::size_t N>
const Named* find(const std::array<Named, N>& names, const QString& field)
{
    // The field is converted to Latin-1 so it can be compared with the plain ASCII names of the
    // tables. The search is linear, and the first match wins.
    const QByteArray latin = field.toLatin1();
    const std::string_view wanted(latin.constData(), static_cast<std::size_t>(latin.size()));
    for (const Named& named : names) {
        if (named.field == wanted)
            return &named;
    }
    return nullptr;
}

template <std::size_t N>
QString label(const std::array<Named, N>& names, const QString& field)
{
    const Named* named = find(names, field);
    // The text is trimmed so that any leading or trailing whitespace of the stored header or label
    // does not land inside the sentence.
    return named ? MainText(named->entry).trimmed() : field;
}

QString sideLabel(const QString& field)
{
    // The two frequencies have no entry of their own in kSideFields. Both share entry 37, prefixed
    // with "RX " or "TX ".
    if (field == QLatin1String("RxFreq"))
        return QStringLiteral("RX ") + MainText(37).trimmed();
    if (field == QLatin1String("TxFreq"))
        return QStringLiteral("TX ") + MainText(37).trimmed();
    return label(kSideFields, field);
}

QString whatIsWrong(const ValueProblem& problem)
{
    const QStringList& v = problem.values;
    switch (problem.fault) {
    case ValueFault::NoReceiveFrequency:
        return AddedText(Added::ValueNoReceiveFrequency);
    case ValueFault::OutsideBands:
        // QStringList::value gives an empty string past the end, so a problem carrying fewer than
        // three values still formats, with empty gaps.
        return AddedText(Added::ValueOutsideBands).arg(v.value(0), v.value(1), v.value(2));
    case ValueFault::NotInList:
        return AddedText(Added::ValueNotInList).arg(v.value(0));
    }
    // Reached only for a fault the switch does not list, which gives an empty description.
    return {};
}

} // namespace

QString ValueProblemLine(const ValueProblem& problem)
{
    const DifferencePlace& place = problem.place;
    const QString what = whatIsWrong(problem);
    // The place is tried in a fixed order: a positive channel means the grid, then a non-null vfo
    // means a side panel, then the options page. For example, channel 7 with RxFreq becomes
    // ValueInChannel with "7", entry 16's header and the fault.
    if (place.channel > 0)
        return AddedText(Added::ValueInChannel).arg(QString::number(place.channel), label(kColumns, place.name), what);
    if (!place.vfo.isNull())
        return AddedText(Added::ValueOfSide).arg(AddedText(Added::VfoSide).arg(place.vfo), sideLabel(place.name), what);
    const Named* setting = find(kSettings, place.name);
    // A side setting such as Step_B gets the side wording with the letter 'B' and entry 51's
    // label. The same field without a side letter, such as SQL, falls through to the plain setting
    // wording.
    if (setting && setting->side != 0)
        return AddedText(Added::ValueOfSide)
            .arg(AddedText(Added::VfoSide).arg(QLatin1Char(setting->side)), MainText(setting->entry).trimmed(), what);
    return AddedText(Added::ValueOfSetting).arg(label(kSettings, place.name), what);
}

QString ValueProblemLines(const std::vector<ValueProblem>& problems)
{
    QStringList lines;
    // With 25 problems, 20 lines are built and MessageLines is told of 5 more. With 3 problems, 3
    // lines are built and 0 remain.
    for (std::size_t i = 0; i < problems.size() && i < static_cast<std::size_t>(kListedProblems); ++i)
        lines << ValueProblemLine(problems[i]);
    return MessageLines(lines, kListedProblems, static_cast<int>(problems.size()) - static_cast<int>(lines.size()));
}

} // namespace lt
