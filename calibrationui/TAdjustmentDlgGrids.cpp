/*
 * Builds and runs the dialog's two calibration grids, squelch (sgSQ) and APC (sgAPC), each a fixed
 * header row and number column over one row per calibration point. A double click, or on sgAPC a
 * digit or Enter, records the cell in sqCell_ or apcCell_ and lays a hidden line edit or list over
 * it. Leaving that editor calls its Exit handler, which writes the value into
 * program_.calibration, redraws the whole grid from the stored data and hides the editor.
 * ColumnFit keeps each grid's columns wide enough for their texts, and the APC step buttons shift
 * one column of every point at once.
 */
#include "calibrationui/TAdjustmentDlg.h"

#include "calibrationui/AdjustmentCaptions.h"
#include "codeplug/TextEntryRules.h"
#include "codeplug/ValueEncodings.h"
#include "program/Program.h"
#include "ui/ControlHooks.h"
#include "ui/ModalSeam.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace lt {

namespace {

// Height of every row, the header row included.
constexpr int kRowHeight = 20;
// Both grids have six columns, the row number, the frequency and four values; ColumnFit's arrays
// and each grid's designed widths use this count.
constexpr int kColumns = 6;
// Column 0 holds the row number and is fixed like the header row; the frequency is column 1 in
// both grids, and the double-click handlers ignore any column before it.
constexpr int kColumnFreq = 1;

// sgAPC columns after the frequency.
constexpr int kApcHighPower = 2;
constexpr int kApcLowPower = 3;
constexpr int kApcRxTune = 4;
// The RF output column takes a list of its own, 0 to kRfOutLast, instead of the 0 to 255 list of
// the other three value columns.
constexpr int kApcRfOut = 5;
constexpr int kRfOutLast = 7;

// sgSQ columns after the frequency and the offsets of their lists' items.
constexpr int kSqValue = 2;
constexpr int kSqNoise = 3;
constexpr int kSqValueNar = 4;
constexpr int kSqNoiseNar = 5;
// The lists run from First to Last in steps of one, so list index i stands for First + i: for
// cbSqValue index 0 is -20 and index 30 is 10, for cbSqNoise index 0 is -100 and index 200 is 100.
// Both ranges fit the int8_t the Exit handlers cast to.
constexpr int kSqValueFirst = -20;
constexpr int kSqValueLast = 10;
constexpr int kSqNoiseFirst = -100;
constexpr int kSqNoiseLast = 100;

// Background of the header row and the number column, which MakeGrid also makes unselectable.
const QColor kFixedColour(0xF0, 0xF0, 0xF0);
// Frequencies show as three digits, a point and five decimals.
const QString kWidestFreqText = QStringLiteral("888.88888");

// Builds a grid of points + 1 rows: row 0 holds the headers and column 0 the numbers 1 to points,
// while every other cell can be selected but is never edited in place, since editing goes through
// the overlay editors.
QTableWidget* MakeGrid(QWidget* parent, const char* name, const QStringList& headers, int points)
{
    auto* grid = new QTableWidget(points + 1, kColumns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // A section cannot be smaller than the minimum section size, so the minimum is lowered to one
    // pixel before the default is set to kRowHeight.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Editing in place is off; the double-click handlers open the overlay editors instead.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves from cell to cell instead of leaving the grid.
    grid->setTabKeyNavigation(true);
    // The columns fit the grid's width; only the rows scroll, and they always
    // outgrow the grid, so the scroll bar stays and the columns share a width
    // that does not change.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int row = 0; row <= points; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            const bool fixed = row == 0 || column == 0;
            // Fixed cells stay enabled, so they draw normally, but cannot be selected.
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (fixed)
                item->setBackground(kFixedColour);
            grid->setItem(row, column, item);
        }
        if (row > 0)
            grid->item(row, 0)->setText(QString::number(row));
    }
    // headers must hold one text per column.
    for (int column = 0; column < kColumns; ++column)
        grid->item(0, column)->setText(headers[column]);
    // The current cell starts on the first point's frequency, the first cell that can be edited.
    grid->setCurrentCell(1, 1);
    return grid;
}

// Builds a hidden list of the numbers first to last in order, so an item's index and its value
// differ by first. Its parent is the grid's viewport, the widget whose coordinates visualRect
// gives, so openCellEditor can place it straight over a cell.
QComboBox* MakeCellList(QTableWidget* grid, const char* name, int first, int last)
{
    auto* list = new QComboBox(grid->viewport());
    list->setObjectName(QString::fromLatin1(name));
    for (int value = first; value <= last; ++value)
        list->addItem(QString::number(value));
    list->hide();
    return list;
}

// A hidden frequency editor, also a child of the viewport so it can be laid over a cell the same
// way.
QLineEdit* MakeCellFreqEdit(QTableWidget* grid, const char* name)
{
    auto* edit = new QLineEdit(grid->viewport());
    edit->setObjectName(QString::fromLatin1(name));
    edit->hide();
    return edit;
}

// Collects every item text of a list so ColumnFit can size a column for its widest choice.
QStringList ItemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Keeps a grid's columns wide enough to show every text of a column whole (its
// header, its widest value) within the width the grid shows. A column
// narrower than its texts grows; when the columns then need more room than
// the grid shows, the room is taken back, a pixel at a time, from the columns
// with the most to spare.
class ColumnFit : public QObject {
public:
    // needed_ holds, per column, the widest text plus the cell margin; widths_ holds the larger of
    // that and the designed width and is applied at once. As a child of the grid, ColumnFit is
    // deleted with it, and it follows the grid's resizes through an event filter.
    ColumnFit(QTableWidget* grid, const int (&designed)[kColumns], const std::array<QStringList, kColumns>& texts)
        : QObject(grid)
        , grid_(grid)
    {
        const QFontMetricsF metrics(grid->font());
        // An item view draws a cell's text inside a margin on either side, and
        // the grid line takes one more pixel.
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
        for (int column = 0; column < kColumns; ++column) {
            for (const QString& text : texts[column])
                needed_[column] =
                    std::max(needed_[column], margin + static_cast<int>(std::ceil(metrics.horizontalAdvance(text))));
            widths_[column] = std::max(designed[column], needed_[column]);
            grid->setColumnWidth(column, widths_[column]);
        }
        grid->installEventFilter(this);
    }

protected:
    // Returning false lets the grid handle the event as usual; the filter only refits the columns.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The grid's headers are hidden, so its cells take its width less the
        // frame and the scroll bar.
        if (event->type() == QEvent::Resize)
            fitInto(grid_->width() - 2 * grid_->frameWidth() - grid_->verticalScrollBar()->sizeHint().width());
        return false;
    }

private:
    // Starts again from widths_ on every call, so a wider grid gets back the pixels a narrower one
    // took. Each pass takes one pixel from the column with the most spare; on a tie the lowest
    // column wins, since only a strictly larger spare replaces it. Example: widths summing to 310
    // in 300 shown pixels give 10 passes. When no column has spare left the loop stops and the
    // columns overflow what is shown.
    void fitInto(int shown)
    {
        std::array<int, kColumns> widths = widths_;
        const auto spare = [&](int column) { return widths[column] - needed_[column]; };
        for (int excess = std::accumulate(widths.begin(), widths.end(), 0) - shown; excess > 0; --excess) {
            int most = 0;
            for (int column = 1; column < kColumns; ++column)
                most = spare(column) > spare(most) ? column : most;
            if (spare(most) <= 0)
                break;
            --widths[most];
        }
        for (int column = 0; column < kColumns; ++column)
            grid_->setColumnWidth(column, widths[column]);
    }

    QTableWidget* grid_;
    // Both start at zero, and the constructor fills them before any resize can reach fitInto.
    std::array<int, kColumns> needed_{};
    std::array<int, kColumns> widths_{};
};

void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->item(row, column)->setText(text);
}

// True only for a key that types a single digit.
bool IsDigitKey(const QKeyEvent& key)
{
    return key.text().size() == 1 && key.text().front().isDigit();
}

// Grid cells are never edited by typing: printable keys do nothing there.
bool IsTextKey(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

// Places the squelch group at a fixed spot in the dialog and builds its grid, editors and
// ColumnFit. The value and narrow value columns share cbSqValue and the two noise columns share
// cbSqNoise, so ColumnFit measures the same items for each pair.
void TAdjustmentDlg::buildSqGrid()
{
    auto* group = new QGroupBox(AdjustmentCaptionText(AdjustmentCaption::SqGroup), this);
    group->setGeometry(392, 0, 338, 412);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    const int widths[kColumns] = {30, 70, 40, 50, 50, 70};
    const QStringList headers{AdjustmentCaptionText(AdjustmentCaption::Number), AdjustmentCaptionText(AdjustmentCaption::UpToFrequency),
                              QStringLiteral("SQ"), AdjustmentCaptionText(AdjustmentCaption::Noise),
                              AdjustmentCaptionText(AdjustmentCaption::NarrowSq), AdjustmentCaptionText(AdjustmentCaption::NarrowNoise)};
    sgSQ = MakeGrid(group, "sgSQ", headers, cal::sq::kCount);
    layout->addWidget(sgSQ);

    eSqFreq = MakeCellFreqEdit(sgSQ, "eSqFreq");
    cbSqValue = MakeCellList(sgSQ, "cbSqValue", kSqValueFirst, kSqValueLast);
    cbSqNoise = MakeCellList(sgSQ, "cbSqNoise", kSqNoiseFirst, kSqNoiseLast);
    // ColumnFit gets, per column, the header and the widest text the column can show: the largest
    // row number, the widest frequency, or every item of the column's list.
    new ColumnFit(sgSQ, widths,
               {QStringList{headers[0], QString::number(cal::sq::kCount)}, QStringList{headers[1], kWidestFreqText},
                ItemsOf(cbSqValue) << headers[kSqValue], ItemsOf(cbSqNoise) << headers[kSqNoise],
                ItemsOf(cbSqValue) << headers[kSqValueNar], ItemsOf(cbSqNoise) << headers[kSqNoiseNar]});
    // The frequency edit drops the keys FreqKeyAccepted refuses and corrects its text after each
    // edit; each editor commits through its Exit handler when it is left.
    DropRefusedKeys(eSqFreq, FreqKeyAccepted);
    CorrectAfterEdit(eSqFreq, CorrectFreqEditText);
    CommitOnLeave(eSqFreq, [this] { eSqFreqExit(); });
    CommitOnLeave(cbSqValue, [this] { cbSqValueExit(); });
    CommitOnLeave(cbSqNoise, [this] { cbSqNoiseExit(); });

    connect(sgSQ, &QTableWidget::cellDoubleClicked, this, &TAdjustmentDlg::sgSQDblClick);
    // On sgSQ only printable keys are handled, and only so that they do nothing.
    HandleKeys(sgSQ, IsTextKey, KeyPresses::All);
}

// Builds the APC group the same way as the squelch one, plus a row of buttons that each step one
// column across every point.
void TAdjustmentDlg::buildApcGrid()
{
    auto* group = new QGroupBox(AdjustmentCaptionText(AdjustmentCaption::ApcGroup), this);
    group->setGeometry(734, 0, 357, 412);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    const int widths[kColumns] = {30, 70, 55, 50, 60, 60};
    const QStringList headers{AdjustmentCaptionText(AdjustmentCaption::Number), AdjustmentCaptionText(AdjustmentCaption::Frequency),
                              AdjustmentCaptionText(AdjustmentCaption::HighPower), AdjustmentCaptionText(AdjustmentCaption::LowPower),
                              AdjustmentCaptionText(AdjustmentCaption::RxTuning), AdjustmentCaptionText(AdjustmentCaption::ChipRfOut)};
    sgAPC = MakeGrid(group, "sgAPC", headers, cal::apc::kCount);
    layout->addWidget(sgAPC);

    eApcFreq = MakeCellFreqEdit(sgAPC, "eApcFreq");
    // The high power, low power and RX tuning columns share one 0 to 255 list.
    cbApcValue = MakeCellList(sgAPC, "cbApcValue", 0, 255);
    cbRfOutVal = MakeCellList(sgAPC, "cbRfOutVal", 0, kRfOutLast);
    new ColumnFit(sgAPC, widths,
               {QStringList{headers[0], QString::number(cal::apc::kCount)}, QStringList{headers[1], kWidestFreqText},
                ItemsOf(cbApcValue) << headers[kApcHighPower], ItemsOf(cbApcValue) << headers[kApcLowPower],
                ItemsOf(cbApcValue) << headers[kApcRxTune], ItemsOf(cbRfOutVal) << headers[kApcRfOut]});
    DropRefusedKeys(eApcFreq, FreqKeyAccepted);
    CorrectAfterEdit(eApcFreq, CorrectFreqEditText);
    CommitOnLeave(eApcFreq, [this] { eApcFreqExit(); });
    CommitOnLeave(cbApcValue, [this] { cbApcValueExit(); });
    CommitOnLeave(cbRfOutVal, [this] { cbRfOutValExit(); });

    connect(sgAPC, &QTableWidget::cellDoubleClicked, this, &TAdjustmentDlg::sgAPCDblClick);
    // A digit or Enter on a value cell opens its list, as a double click does.
    HandleKeys(sgAPC, [this](const QKeyEvent& key) {
        const int column = sgAPC->currentColumn();
        // The number and frequency columns get no shortcut; a digit there is a printable key and
        // goes to IsTextKey like any other.
        if ((IsDigitKey(key) || IsEnterKey(key)) && column >= kApcHighPower) {
            sgAPCDblClick(sgAPC->currentRow(), column);
            return true;
        }
        return IsTextKey(key);
    }, KeyPresses::All);

    auto* batch = new QHBoxLayout;
    batch->addWidget(new QLabel(AdjustmentCaptionText(AdjustmentCaption::StepAllRows)));
    // Each entry names the minus and plus buttons of one column; the RF output column has no step
    // buttons.
    const struct {
        const char* del;
        const char* add;
        ApcColumn column;
    } pairs[] = {
        {"bApcHigh_del", "bApcHigh_add", ApcColumn::HighPower},
        {"bApcLow_del", "bApcLow_add", ApcColumn::LowPower},
        {"bApcTune_del", "bApcTune_add", ApcColumn::RxTune},
    };
    const auto addStep = [&](const char* name, const char* caption, ApcColumn column, int delta) {
        auto* button = new QPushButton(QString::fromLatin1(caption), group);
        button->setObjectName(QString::fromLatin1(name));
        // Auto default is off, so a focused button does not become the default button and Enter
        // does not press it.
        button->setAutoDefault(false);
        button->setFixedWidth(24);
        // The slot keeps its own copies of column and delta, since pairs and the loop's variables
        // end when buildApcGrid returns.
        connect(button, &QPushButton::clicked, this, [this, column, delta] { stepApc(column, delta); });
        batch->addWidget(button);
    };
    for (const auto& pair : pairs) {
        addStep(pair.del, "-", pair.column, -1);
        addStep(pair.add, "+", pair.column, 1);
    }
    layout->addLayout(batch);
}

// Redraws every point's row from program_.calibration; row i + 1 shows point i because row 0 is
// the header row. The Exit handlers call this after each store, so the grid shows what was kept
// rather than what was typed.
void TAdjustmentDlg::showApcGrid()
{
    const CalibrationData& data = program_.calibration;
    for (int i = 0; i < cal::apc::kCount; ++i) {
        const ApcPoint point = data.apc(i);
        const int row = i + 1;
        SetCell(sgAPC, row, kColumnFreq, FreqToText(point.Freq));
        SetCell(sgAPC, row, kApcHighPower, QString::number(point.HighPower));
        SetCell(sgAPC, row, kApcLowPower, QString::number(point.LowPower));
        SetCell(sgAPC, row, kApcRxTune, QString::number(point.RxTune));
        SetCell(sgAPC, row, kApcRfOut, QString::number(point.RfOut));
    }
}

// The squelch counterpart of showApcGrid, with the same row offset.
void TAdjustmentDlg::showSqGrid()
{
    const CalibrationData& data = program_.calibration;
    for (int i = 0; i < cal::sq::kCount; ++i) {
        const SqPoint point = data.sq(i);
        const int row = i + 1;
        SetCell(sgSQ, row, kColumnFreq, FreqToText(point.Freq));
        SetCell(sgSQ, row, kSqValue, QString::number(point.SqValue));
        SetCell(sgSQ, row, kSqNoise, QString::number(point.SqNoise));
        SetCell(sgSQ, row, kSqValueNar, QString::number(point.SqValueNar));
        SetCell(sgSQ, row, kSqNoiseNar, QString::number(point.SqNoiseNar));
    }
}

// Loads the cell's text into the editor: a line edit takes it as it is, and a list selects the
// item with the same text. findText gives -1 when none matches, which leaves the list with no
// current item, and the Exit handler then stores nothing. The editor then covers the cell, rises
// above the grid's other children and takes focus.
void TAdjustmentDlg::openCellEditor(QTableWidget* grid, QWidget* editor, Cell cell)
{
    const QString text = grid->item(cell.row, cell.column)->text();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(list->findText(text));
    editor->setGeometry(grid->visualRect(grid->model()->index(cell.row, cell.column)));
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

// Hides the editor and gives focus back to the grid, so keys move between cells again.
void TAdjustmentDlg::closeCellEditor(QTableWidget* grid, QWidget* editor)
{
    editor->hide();
    grid->setFocus(Qt::OtherFocusReason);
}

// Ignores the header row and the number column. The cell is kept in apcCell_ so the Exit handler
// knows which point and field to change; the frequency gets eApcFreq, the RF output cbRfOutVal,
// and the other three value columns cbApcValue.
void TAdjustmentDlg::sgAPCDblClick(int row, int column)
{
    if (row < 1 || column < kColumnFreq)
        return;
    apcCell_ = {column, row};
    QWidget* editor = column == kColumnFreq ? static_cast<QWidget*>(eApcFreq)
        : column == kApcRfOut               ? static_cast<QWidget*>(cbRfOutVal)
                                            : static_cast<QWidget*>(cbApcValue);
    openCellEditor(sgAPC, editor, apcCell_);
}

// Works as sgAPCDblClick does, for sgSQ: both value columns take cbSqValue and both noise columns
// cbSqNoise.
void TAdjustmentDlg::sgSQDblClick(int row, int column)
{
    if (row < 1 || column < kColumnFreq)
        return;
    sqCell_ = {column, row};
    QWidget* editor = column == kColumnFreq                          ? static_cast<QWidget*>(eSqFreq)
        : (column == kSqValue || column == kSqValueNar) ? static_cast<QWidget*>(cbSqValue)
                                                        : static_cast<QWidget*>(cbSqNoise);
    openCellEditor(sgSQ, editor, sqCell_);
}

// Stores the edited frequency of point apcCell_.row - 1. The conversion and the store run inside
// reportErrors, and the grid is redrawn after it either way, so a frequency that was not stored
// shows its stored value again.
void TAdjustmentDlg::eApcFreqExit()
{
    CalibrationData& data = program_.calibration;
    const int i = apcCell_.row - 1;
    reportErrors([&] {
        ApcPoint point = data.apc(i);
        point.Freq = FreqToStore(eApcFreq->text());
        data.setApc(i, point);
    });
    showApcGrid();
    closeCellEditor(sgAPC, eApcFreq);
}

// The item index is the stored value, since cbApcValue lists 0 to 255 in order; with no current
// item nothing is stored. The switch picks the field from the column, and the RF output never
// reaches it because it has a list of its own.
void TAdjustmentDlg::cbApcValueExit()
{
    CalibrationData& data = program_.calibration;
    const int i = apcCell_.row - 1;
    const int index = cbApcValue->currentIndex();
    if (index >= 0) {
        ApcPoint point = data.apc(i);
        const auto value = static_cast<uint8_t>(index);
        switch (apcCell_.column) {
        case kApcHighPower: point.HighPower = value; break;
        case kApcLowPower: point.LowPower = value; break;
        case kApcRxTune: point.RxTune = value; break;
        default: break;
        }
        data.setApc(i, point);
    }
    showApcGrid();
    closeCellEditor(sgAPC, cbApcValue);
}

// Works as cbApcValueExit does, for the RF output, whose index is likewise its value, 0 to
// kRfOutLast.
void TAdjustmentDlg::cbRfOutValExit()
{
    CalibrationData& data = program_.calibration;
    const int i = apcCell_.row - 1;
    const int index = cbRfOutVal->currentIndex();
    if (index >= 0) {
        ApcPoint point = data.apc(i);
        point.RfOut = static_cast<uint8_t>(index);
        data.setApc(i, point);
    }
    showApcGrid();
    closeCellEditor(sgAPC, cbRfOutVal);
}

// The squelch counterpart of eApcFreqExit, for point sqCell_.row - 1.
void TAdjustmentDlg::eSqFreqExit()
{
    CalibrationData& data = program_.calibration;
    const int i = sqCell_.row - 1;
    reportErrors([&] {
        SqPoint point = data.sq(i);
        point.Freq = FreqToStore(eSqFreq->text());
        data.setSq(i, point);
    });
    showSqGrid();
    closeCellEditor(sgSQ, eSqFreq);
}

// Turns the index back into a value by adding kSqValueFirst, so index 25 gives 5; the column picks
// the narrow or the wide field.
void TAdjustmentDlg::cbSqValueExit()
{
    CalibrationData& data = program_.calibration;
    const int i = sqCell_.row - 1;
    const int index = cbSqValue->currentIndex();
    if (index >= 0) {
        SqPoint point = data.sq(i);
        const auto value = static_cast<int8_t>(index + kSqValueFirst);
        (sqCell_.column == kSqValueNar ? point.SqValueNar : point.SqValue) = value;
        data.setSq(i, point);
    }
    showSqGrid();
    closeCellEditor(sgSQ, cbSqValue);
}

// Works as cbSqValueExit does, with kSqNoiseFirst: index 150 gives 50.
void TAdjustmentDlg::cbSqNoiseExit()
{
    CalibrationData& data = program_.calibration;
    const int i = sqCell_.row - 1;
    const int index = cbSqNoise->currentIndex();
    if (index >= 0) {
        SqPoint point = data.sq(i);
        const auto value = static_cast<int8_t>(index + kSqNoiseFirst);
        (sqCell_.column == kSqNoiseNar ? point.SqNoiseNar : point.SqNoise) = value;
        data.setSq(i, point);
    }
    showSqGrid();
    closeCellEditor(sgSQ, cbSqNoise);
}

// StepApcColumn changes that column of every point by delta in program_.calibration, and the grid
// then shows the result.
void TAdjustmentDlg::stepApc(ApcColumn column, int delta)
{
    StepApcColumn(program_.calibration, column, delta);
    showApcGrid();
}

} // namespace lt
