#include "editor/ShownDifferences.h"

#include "codeplug/CodeplugModel.h"
#include "editor/ChannelGridModel.h"
#include "editor/DifferenceControls.h"
#include "editor/FunctionSettings.h"
#include "editor/VfoPanel.h"
#include "ui/AddedTexts.h"

#include <algorithm>
#include <optional>

namespace lt {

namespace {

// One codeplug as the window shows it: the grid's cells and every control of
// the options page. The grid works on a copy, since its model may edit.
class ShownCodeplug {
public:
    explicit ShownCodeplug(const CodeplugModel& model) : model_(model), copy_(model), grid_(copy_, nullptr)
    {
        grid_.setTexts(ChannelGridTexts::current());
    }

    QString cell(int column, int channel) const { return grid_.cellText(column, channel); }
    bool inUse(int channel) const { return model_.IsChannelUsed(channel); }
    const ChannelGridTexts& gridTexts() const { return grid_.texts(); }

    // A control of the options page: what it shows, and the frequency-mode
    // side whose panel holds it (null for a radio-wide setting).
    struct Setting {
        ShownSetting shown;
        QChar side;
    };

    // The options-page control first named in controls, if the page has one.
    std::optional<Setting> setting(const QStringList& controls)
    {
        if (settings_.empty()) {
            for (const ShownSetting& shown : FunctionSettings::shownSettings(model_))
                settings_.push_back({shown, QChar()});
            for (const VfoPanel::Side side : {VfoPanel::Side::A, VfoPanel::Side::B}) {
                for (const ShownSetting& shown : VfoPanel::shownSettings(model_, side))
                    settings_.push_back({shown, QLatin1Char(side == VfoPanel::Side::A ? 'A' : 'B')});
            }
        }
        for (const QString& control : controls) {
            const auto found = std::ranges::find_if(settings_, [&control](const Setting& s) { return s.shown.control == control; });
            if (found != settings_.end())
                return *found;
        }
        return std::nullopt;
    }

private:
    const CodeplugModel& model_;
    CodeplugModel copy_;
    ChannelGridModel grid_;
    std::vector<Setting> settings_;
};

QString yesOrNo(bool yes)
{
    return AddedText(yes ? Added::InUse : Added::NotInUse);
}

// A caption ends where the page's labels add their colon or mnemonic.
QString bareCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    return caption.trimmed();
}

ShownDifference showOne(const FieldDifference& difference, ShownCodeplug& first, ShownCodeplug& second)
{
    const DifferencePlace place = PlaceOf(difference);
    ShownDifference shown{place, place.name, difference.file, difference.radio};
    std::optional<ShownDifference> readable;
    if (place.channel > 0 && place.name == QLatin1String("ChannelUsedMap")) {
        readable = ShownDifference{place, AddedText(Added::InUseField), yesOrNo(first.inUse(place.channel)), yesOrNo(second.inUse(place.channel))};
    } else if (place.channel > 0) {
        if (const int column = ShowingGridColumn(place); column != 0)
            readable = ShownDifference{place, first.gridTexts().headers[static_cast<std::size_t>(column)], first.cell(column, place.channel),
                                       second.cell(column, place.channel)};
    } else {
        const QStringList controls = OptionsControlsOf(place);
        const auto a = first.setting(controls);
        const auto b = second.setting(controls);
        if (a && b) {
            // A side's setting kept beside its record (its step, its offset)
            // is named with its side, as its panel shows it.
            const bool besideRecord = place.vfo.isNull() && !a->side.isNull();
            const QString side = besideRecord ? AddedText(Added::VfoSide).arg(a->side) + QLatin1Char(' ') : QString();
            readable = ShownDifference{place, side + bareCaption(a->shown.label), a->shown.value, b->shown.value};
        }
    }
    // A control that shows both sides alike does not show this difference.
    if (readable && readable->first != readable->second)
        return *readable;
    return shown;
}

} // namespace

std::vector<ShownDifference> ShowDifferences(const std::vector<FieldDifference>& differences, const CodeplugModel& first,
                                             const CodeplugModel& second)
{
    ShownCodeplug a(first);
    ShownCodeplug b(second);
    std::vector<ShownDifference> shown;
    shown.reserve(differences.size());
    for (const FieldDifference& difference : differences)
        shown.push_back(showOne(difference, a, b));
    return shown;
}

QString ShownName(const ShownDifference& difference)
{
    const DifferencePlace& place = difference.place;
    if (place.channel > 0)
        return AddedText(Added::OneChannel).arg(place.channel) + QLatin1Char(' ') + difference.caption;
    if (!place.vfo.isNull())
        return AddedText(Added::VfoSide).arg(place.vfo) + QLatin1Char(' ') + difference.caption;
    return difference.caption;
}

std::vector<ShownDifference> WithoutRepeats(std::vector<ShownDifference> differences)
{
    const auto sameShown = [](const ShownDifference& a, const ShownDifference& b) {
        return a.place.channel == b.place.channel && a.place.vfo == b.place.vfo && a.caption == b.caption && a.first == b.first
            && a.second == b.second;
    };
    // A tone's code and type lie apart in the block, so other fields of the
    // same channel may stand between the two rows that show its change.
    std::vector<ShownDifference> once;
    for (ShownDifference& difference : differences) {
        if (std::none_of(once.begin(), once.end(), [&](const ShownDifference& kept) { return sameShown(kept, difference); }))
            once.push_back(std::move(difference));
    }
    return once;
}

} // namespace lt
