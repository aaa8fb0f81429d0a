/*
 * Presents the codeplug's channels as a Qt table whose model rows and columns sit one below the
 * grid's own coordinates, so model (0,0) is grid column 1, row 1. cellText turns an in-use
 * channel's record into display texts, and toneHint supplies the tooltip for a tone outside the
 * standard tables. Captions, column hints and list item texts are gathered by
 * ChannelGridTexts::current and handed in through setTexts. After the codeplug changes, the owner
 * calls rowChanged or allChanged so views repaint. The model only reads the codeplug through a
 * reference, so the CodeplugModel must outlive it.
 */
#include "editor/ChannelGridModel.h"

#include "codeplug/CodeplugModel.h"
#include "codeplug/TextEntryRules.h"
#include "codeplug/ValueEncodings.h"
#include "editor/SettingHints.h"
#include "ui/AppLang.h"

#include <QBrush>
#include <QColor>

namespace lt {

namespace {

// Grid row 0 holds the captions, so 241 grid rows leave 240 channels, numbered 1..240.
constexpr int kChannels = kGridRows - 1;
// MainText numbers of each grid column's caption, indexed by grid column 0..12.
constexpr std::array<int, kGridColumns> kHeaderTexts = {15, 16, 17, 18, 19, 20, 21, 22, 23, 291, 69, 299, 24};

// An off item followed by "name 1".."name count"; with count 3 that is four items, so item index
// 0..3 equals the stored value.
QStringList numbered(const QString& off, const QString& name, int count)
{
    QStringList items{off};
    for (int n = 1; n <= count; ++n)
        items << name + QLatin1Char(' ') + QString::number(n);
    return items;
}

} // namespace

// Each band is written min~max with FreqToText, the U band first.
QString BandLabelText(const BandLimits& bands)
{
    return QStringLiteral("U: ") + FreqToText(bands.UBandMin) + QLatin1Char('~') + FreqToText(bands.UBandMax)
           + QStringLiteral("     V: ") + FreqToText(bands.VBandMin) + QLatin1Char('~') + FreqToText(bands.VBandMax);
}

// Every text is read afresh from MainText and GridColumnHint, so a call after a language switch
// yields the new language.
ChannelGridTexts ChannelGridTexts::current()
{
    ChannelGridTexts texts;
    for (int c = 0; c < kGridColumns; ++c) {
        texts.headers[c] = MainText(kHeaderTexts[c]);
        texts.hints[c] = GridColumnHint(c);
    }
    // The seven lists must stay in column order from kColPower to kColScrambler, because listText
    // indexes them by column - kFirstListColumn.
    texts.lists = {
        QStringList{MainText(27), MainText(26)},               // power: low, high
        QStringList{MainText(29), MainText(28)},               // bandwidth: narrow, wide
        QStringList{MainText(31), MainText(30)},               // scan: delete, add
        QStringList{MainText(32), MainText(34), MainText(33)}, // busy lock: off, signalling, carrier
        numbered(MainText(202), MainText(291), 3),             // special DCS
        QStringList{MainText(202), MainText(201)},             // compander: off, on
        numbered(MainText(202), MainText(299), 8),             // scrambler
    };
    texts.scramble = MainText(299);
    texts.nonstandard = MainText(251);
    return texts;
}

ChannelGridModel::ChannelGridModel(CodeplugModel& model, QObject* parent)
    : QAbstractTableModel(parent)
    , model_(model)
{
}

// Views cache header captions, so every horizontal section is signalled; cell texts need a
// separate allChanged.
void ChannelGridModel::setTexts(ChannelGridTexts texts)
{
    texts_ = std::move(texts);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Precondition: column is 5..11, or the array index runs out of range. A value beyond the list
// blanks the cell, except the scrambler, where value 12 with nine items shows "scramble 12".
QString ChannelGridModel::listText(int column, unsigned value) const
{
    const QStringList& items = texts_.lists[column - kFirstListColumn];
    if (value < static_cast<unsigned>(items.size()))
        return items[value];
    if (column == kColScrambler)
        return texts_.scramble + QLatin1Char(' ') + QString::number(value);
    return {};
}

// Rows outside 1..240 give empty text. Column 0 gives the number even for an unused channel, whose
// other cells stay blank.
QString ChannelGridModel::cellText(int column, int row) const
{
    if (row < 1 || row > kChannels)
        return {};
    if (column == kColNumber)
        return QString::number(row);
    if (!model_.IsChannelUsed(row))
        return {};
    const ChannelRecord channel = model_.channel(row);
    switch (column) {
    case kColRxFreq: return FreqToText(channel.RxFreq());
    case kColTxFreq: return FreqToText(channel.TxFreq());
    case kColDecodeTone: return ToneToText(channel.RxToneCode(), channel.RxToneType());
    case kColEncodeTone: return ToneToText(channel.TxToneCode(), channel.TxToneType());
    case kColPower: return listText(column, channel.ChInfor_Pow());
    case kColBandwidth: return listText(column, channel.ChInfor_Bandwidth());
    case kColScan: return listText(column, channel.ChInfor_SCN());
    case kColBusyLock: return listText(column, channel.ChInfor_BusyFit());
    case kColSpecialDcs: return listText(column, channel.ChInfor_JiaMi());
    case kColCompander: return listText(column, channel.ChInfor_Comp());
    case kColScrambler: return listText(column, channel.ChInfor_Scr());
    // Names are stored as GBK bytes and shown decoded.
    case kColName: return FromGbk(channel.ChName());
    default: return {};
    }
}

// Only the two tone columns of an in-use channel can carry a hint.
QString ChannelGridModel::toneHint(int column, int row) const
{
    if ((column != kColDecodeTone && column != kColEncodeTone) || row < 1 || row > kChannels || !model_.IsChannelUsed(row))
        return {};
    const ChannelRecord channel = model_.channel(row);
    const bool standard = column == kColDecodeTone ? IsStandardTone(channel.RxToneCode(), channel.RxToneType())
                                                   : IsStandardTone(channel.TxToneCode(), channel.TxToneType());
    return standard ? QString() : texts_.nonstandard;
}

// Grid column 0 is the vertical header, so the change covers grid columns 1..12, which are model
// columns 0..11.
void ChannelGridModel::rowChanged(int row)
{
    emit dataChanged(gridIndex(1, row), gridIndex(kGridColumns - 1, row));
}

// The vertical header shows the channel numbers and the odd-row shading, so it is signalled along
// with every cell.
void ChannelGridModel::allChanged()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : kChannels;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const
{
    // Twelve model columns; grid column 0 lives in the vertical header.
    return parent.isValid() ? 0 : kGridColumns - 1;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Back to grid coordinates, e.g. model (row 0, column 0) becomes channel 1's receive
    // frequency.
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: return cellText(column, row);
    // An empty tooltip for every cell but a nonstandard tone.
    case Qt::ToolTipRole: return toneHint(column, row);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

// Horizontal section s shows grid column s + 1, so sections 0..11 cover receive frequency through
// name. Vertical section s is channel s + 1.
QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // Section 12 and beyond would index past the 13 captions.
        if (section + 1 >= kGridColumns)
            return {};
        if (role == Qt::DisplayRole)
            return texts_.headers[section + 1];
        if (role == Qt::ToolTipRole)
            return texts_.hints[section + 1];
        return {};
    }
    const int row = section + 1;
    if (role == Qt::DisplayRole)
        return QString::number(row);
    // Odd grid rows are shaded, e.g. section 0 is row 1 and is shaded, while section 1 is not.
    if (role == Qt::BackgroundRole && IsOddGridRow(row))
        return QBrush(QColor::fromRgb(kOddRowColour));
    return {};
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const
{
    // Cells are selectable but not editable through the view: ChannelPage lays its own editors
    // over them.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace lt
