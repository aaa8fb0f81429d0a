/*
 * Maps the name of a compared field to where the main window edits it. One table pairs each record
 * field with its channel-grid column and with the frequency-mode control that edits it, and a
 * single lookup by name serves all three public functions. The offset direction is kept outside
 * the table: GridColumnOf can still send it to the receive-frequency column, while
 * ShowingGridColumn reports that no column shows it. Settings outside a record get control names
 * built from the first word of the setting's name.
 */
#include "editor/DifferenceControls.h"

#include "codeplug/CodeplugDiff.h"
#include "editor/ChannelGridModel.h"
#include "editor/VfoPanel.h"

#include <array>
#include <string_view>

namespace lt {

namespace {

// One record field: its name in the comparison, the grid column that edits it, and the base
// control name that VfoPanel::sideName turns into one side's control. A null control means no
// frequency-mode panel edits the field.
struct Edited {
    std::string_view field;
    int column;           // of the channel grid
    const char* vfoControl; // of a frequency-mode side, without its side
};

// The record fields the grid and the frequency-mode panels edit.
constexpr std::array<Edited, 14> kRecordFields = {{
    {"RxFreq", kColRxFreq, "eFr_Freq"},
    {"TxFreq", kColTxFreq, "eFr_TxFreq"},
    {"RxToneCode", kColDecodeTone, "cbFr_SubaudioDe"},
    {"RxToneType", kColDecodeTone, "cbFr_SubaudioDe"},
    {"TxToneCode", kColEncodeTone, "cbFr_SubaudioEn"},
    {"TxToneType", kColEncodeTone, "cbFr_SubaudioEn"},
    {"ChInfor_Pow", kColPower, "cbFr_Power"},
    {"ChInfor_Bandwidth", kColBandwidth, "cbFr_Bandwidth"},
    {"ChInfor_SCN", kColScan, nullptr},
    {"ChInfor_BusyFit", kColBusyLock, "cbFr_BUS"},
    {"ChInfor_JiaMi", kColSpecialDcs, "cbFr_JiaMi"},
    {"ChInfor_Comp", kColCompander, "cbFr_Comp"},
    {"ChInfor_Scr", kColScrambler, "cbFr_Scr"},
    {"ChName", kColName, nullptr},
}};

constexpr Edited kOffsetDirection{"OffsetDir", kColRxFreq, "cbFr_OffsetDir"};

// Compares the name's Latin-1 bytes with each table entry, then with the offset direction. Any
// other name gives null, which callers turn into column 1 or into no showing column.
const Edited* editedField(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    // The view borrows latin's buffer, so it is valid only inside this call.
    const std::string_view wanted(latin.constData(), static_cast<std::size_t>(latin.size()));
    for (const Edited& edited : kRecordFields) {
        if (edited.field == wanted)
            return &edited;
    }
    return wanted == kOffsetDirection.field ? &kOffsetDirection : nullptr;
}

} // namespace

int GridColumnOf(const DifferencePlace& place)
{
    const Edited* edited = editedField(place.name);
    return edited ? edited->column : kColRxFreq;
}

int ShowingGridColumn(const DifferencePlace& place)
{
    const Edited* edited = editedField(place.name);
    // The offset direction is edited through the receive-frequency cell but has no cell of its
    // own, so it gives 0, like an unknown field.
    return edited && edited != &kOffsetDirection ? edited->column : 0;
}

QStringList OptionsControlsOf(const DifferencePlace& place)
{
    // A channel's fields are edited in the grid, never on the options page.
    if (place.channel > 0)
        return {};
    if (!place.vfo.isNull()) {
        const Edited* edited = editedField(place.name);
        if (!edited || !edited->vfoControl)
            return {};
        const QByteArray control(edited->vfoControl);
        // Example: RxFreq with vfo 'B' gives sideName("eFr_Freq", Side::B). Any letter other than
        // 'A' selects side B.
        return {VfoPanel::sideName(control.constData(), place.vfo == QLatin1Char('A') ? VfoPanel::Side::A : VfoPanel::Side::B)};
    }
    // A setting's control carries its name: "SQL" is cbSQL; the radio's
    // copy of the second power-on message's head is edited with the message.
    const QString name = place.name.section(QLatin1Char(' '), 0, 0);
    // Example: "SQL" gives cbSQL, eSQL and cSQL in that order. Only the text before the first
    // space counts, so a name with words after its head gives the same controls as the head.
    return {QStringLiteral("cb") + name, QStringLiteral("e") + name, QStringLiteral("c") + name};
}

} // namespace lt
