/*
 * The channel page: a grid that shows the codeplug through ChannelGridModel, plus hidden editors
 * (a frequency edit, a tone combo, seven list combos and a name edit) that are laid over the
 * current cell one at a time. Keys, double clicks and Enter open an editor through beginEdit,
 * which first commits any editor still open. Leaving an editor or pressing Enter commits it
 * through its Exit method, which writes the channel, repaints the row, records a history step and
 * emits corrected when the stored value is not what was typed. openEditor_ names the one open
 * editor, and closeEditor clears it so each commit runs once. A nonstandard tone raises a mark
 * label and a tooltip, which the hint timer, a click, scrolling or moving the current cell hide.
 */
#include "editor/ChannelPage.h"

#include "codeplug/TextEntryRules.h"
#include "codeplug/TypedValues.h"
#include "codeplug/ValueEncodings.h"
#include "editor/ChannelGridModel.h"
#include "editor/ChannelGridView.h"
#include "editor/ChannelRowCommands.h"
#include "editor/ChannelToneRule.h"
#include "editor/ChBatchSetDialog.h"
#include "editor/EditStepNames.h"
#include "hid/TransferClock.h"
#include "program/Program.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/ControlHooks.h"
#include "ui/ModalSeam.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace lt {

namespace {

// Added to a cell's position so an editor lands inside the grid line rather than on it.
constexpr int kGridLineWidth = 1;

// Pairs a list editor's object name with the ChannelRecord getter and setter of its field, so one
// code path serves all seven list columns.
struct ListField {
    const char* name;
    uint8_t (ChannelRecord::*get)() const;
    void (ChannelRecord::*set)(uint8_t);
};

// The list editors of grid columns 5..11, in column order.
constexpr std::array<ListField, kListColumns> kListFields = {{
    {"cbChInfor_Pow", &ChannelRecord::ChInfor_Pow, &ChannelRecord::setChInfor_Pow},
    {"cbChInfor_Bandwidth", &ChannelRecord::ChInfor_Bandwidth, &ChannelRecord::setChInfor_Bandwidth},
    {"cbChInfor_SCN", &ChannelRecord::ChInfor_SCN, &ChannelRecord::setChInfor_SCN},
    {"cbChInfor_BusyFit", &ChannelRecord::ChInfor_BusyFit, &ChannelRecord::setChInfor_BusyFit},
    {"cbChInfor_JiaMi", &ChannelRecord::ChInfor_JiaMi, &ChannelRecord::setChInfor_JiaMi},
    {"cbChInfor_Comp", &ChannelRecord::ChInfor_Comp, &ChannelRecord::setChInfor_Comp},
    {"cbChInfor_Scr", &ChannelRecord::ChInfor_Scr, &ChannelRecord::setChInfor_Scr},
}};

// Only a key whose text is one character from 0 to 9; keys with no text, such as arrows, do not
// count.
bool isDigitKey(const QKeyEvent& key)
{
    const QString text = key.text();
    return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

// The new widget is owned by parent through Qt's parent-child ownership, and its object name lets
// it be found by name.
template <typename Widget>
Widget* makeNamed(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

ChannelPage::ChannelPage(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("TabSheet_ChInfo"));

    // The model and the widgets below are children of the page and are deleted with it.
    gridModel_ = new ChannelGridModel(program_.model, this);
    StringGrid1 = makeNamed<ChannelGridView>(this, "StringGrid1");
    StringGrid1->setModel(gridModel_);
    sFreqBand = makeNamed<QLabel>(this, "sFreqBand");
    bChBatchSet = makeNamed<QPushButton>(this, "bChBatchSet");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sFreqBand);
    bottom->addStretch();
    bottom->addWidget(bChBatchSet);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(bottom);

    sTiShi_0 = makeNamed<QLabel>(this, "sTiShi_0");
    sTiShi_0->setFrameShape(QFrame::Box);
    sTiShi_0->setAutoFillBackground(true);
    sTiShi_0->setBackgroundRole(QPalette::ToolTipBase);
    sTiShi_0->setForegroundRole(QPalette::ToolTipText);
    sTiShi_0->hide();

    // The editors are children of the page rather than of the grid's viewport, so placeOver maps
    // cells into page coordinates.
    buildEditors();
    // The page takes the focus into its grid.
    setFocusProxy(StringGrid1);
    // rowCommands_ is handed commitOpenEditor so it can commit an open editor.
    rowCommands_ = new ChannelRowCommands(program_, StringGrid1, gridModel_, [this] { commitOpenEditor(); }, this);
    connect(rowCommands_, &ChannelRowCommands::channelsChanged, this, &ChannelPage::fullRefreshRequested);

    // Grid keys go to StringGrid1KeyPress, which consumes every key except Tab and Backtab.
    HandleKeys(StringGrid1, [this](const QKeyEvent& key) { return StringGrid1KeyPress(key); });
    // Mouse moves and leave events arrive at the viewport, not the view, so the filter sits there.
    StringGrid1->viewport()->installEventFilter(this);
    // Errors raised by the double-click and batch-set handlers are passed to reportErrors.
    connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] { reportErrors([this] { StringGrid1DblClick(); }); });
    connect(StringGrid1, &QAbstractItemView::clicked, this, [this] { StringGrid1Click(); });
    connect(bChBatchSet, &QPushButton::clicked, this, [this] { reportErrors([this] { bChBatchSetClick(); }); });

    // A hint that outlives its cell points at the wrong channel.
    ownClock_ = std::make_unique<QtTransferClock>();
    // This must come before the connections below, because each of them can reach hideHints, which
    // uses hintTimer_.
    setHintClock(*ownClock_);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Moving the current cell onto the marked cell keeps the mark; any other cell
                // hides it.
                if (current.column() + 1 != markColumn_ || current.row() + 1 != markRow_)
                    hideHints();
            });
    for (QScrollBar* bar : {StringGrid1->verticalScrollBar(), StringGrid1->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ChannelPage::hideHints);
}

ChannelPage::~ChannelPage()
{
    // The hint timer goes before the grid: nothing of the grid's may reach
    // hideHints any more.
    StringGrid1->selectionModel()->disconnect(this);
    // Disconnecting with this page as receiver removes only the page's own connections.
    StringGrid1->verticalScrollBar()->disconnect(this);
    StringGrid1->horizontalScrollBar()->disconnect(this);
}

// Another clock can be passed in; its timer then drives when hints vanish.
void ChannelPage::setHintClock(TransferClock& clock)
{
    hintTimer_ = clock.createTimer();
    hintTimer_->onTimeout = [this] { hideHints(); };
}

// The -1 marks match no cell, so neither the currentChanged check nor a mouse move keeps a stale
// mark.
void ChannelPage::hideHints()
{
    hintTimer_->stop();
    sTiShi_0->hide();
    markColumn_ = -1;
    markRow_ = -1;
    hideMouseHint();
}

// The grid's own tooltip is cleared as well, so Qt does not bring the old hint back on the next
// hover.
void ChannelPage::hideMouseHint()
{
    StringGrid1->setToolTip(QString());
    QToolTip::hideText();
}

void ChannelPage::buildEditors()
{
    Edit_ChFreq = makeNamed<QLineEdit>(this, "Edit_ChFreq");
    HandleKeys(Edit_ChFreq, [this](const QKeyEvent& key) { return Edit_ChFreqKeyPress(key); });
    CommitOnLeave(Edit_ChFreq, [this] { Edit_ChFreqExit(); });
    // The frequency text is corrected by CorrectFreqText while it is typed.
    CorrectOnChange(Edit_ChFreq, [](const QString& text) { return CorrectFreqText(text); });

    ComboBox1 = makeNamed<QComboBox>(this, "ComboBox1");
    // Any tone text can be typed; typed texts are not added to the list, and no completer fills
    // them in.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setMaxVisibleItems(16);
    // The tone list is the same in every language.
    ComboBox1->addItems(ToneList());
    HandleKeys(ComboBox1, [this](const QKeyEvent& key) { return ComboBox1KeyPress(key); });
    CommitOnLeave(ComboBox1, [this] { ComboBox1Exit(); });
    CorrectOnChange(ComboBox1, CorrectToneText);

    // Each list editor captures its column, so its keys and its commit act on that column. Items
    // are filled in refreshGrid.
    for (int i = 0; i < kListColumns; ++i) {
        const int column = kFirstListColumn + i;
        QComboBox* box = makeNamed<QComboBox>(this, kListFields[i].name);
        box->setEditable(false);
        // Its width follows the items of the language shown.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        listEditors_[i] = box;
        HandleKeys(box, [this, column](const QKeyEvent& key) { return listEditorKeyPress(column, key); });
        CommitOnLeave(box, [this, column] { listEditorExit(column); });
    }

    Edit_ChName = makeNamed<QLineEdit>(this, "Edit_ChName");
    HandleKeys(Edit_ChName, [this](const QKeyEvent& key) { return Edit_ChNameKeyPress(key); });
    CommitOnLeave(Edit_ChName, [this] { Edit_ChNameExit(); });
    // A name is cut to fit kChannelNameBytes GBK bytes while it is typed.
    CorrectOnChange(Edit_ChName, [](const QString& text) { return FitGbkText(text, kChannelNameBytes); });

    for (QWidget* editor : std::initializer_list<QWidget*>{Edit_ChFreq, ComboBox1, Edit_ChName})
        editor->hide();
    for (QComboBox* box : listEditors_)
        box->hide();
}

// --- geometry and refresh -----------------------------------------------------

void ChannelPage::applyGridSizes(const ProgramSettings& settings)
{
    // Row 0 and column 0 are the grid's header bands; the other rows and
    // columns are header sections the user can drag.
    StringGrid1->horizontalHeader()->setFixedHeight(settings.rowHeights[0]);
    // Index 0 of each array sizes a header band; grid row or column n is header section n - 1.
    StringGrid1->verticalHeader()->setFixedWidth(settings.columnWidths[0]);
    for (int row = 1; row < kGridRows; ++row)
        StringGrid1->verticalHeader()->resizeSection(row - 1, settings.rowHeights[row]);
    for (int column = 1; column < kGridColumns; ++column)
        StringGrid1->horizontalHeader()->resizeSection(column - 1, settings.columnWidths[column]);
}

void ChannelPage::storeGridSizes(ProgramSettings& settings) const
{
    // The exact mirror of applyGridSizes, so saved sizes read back into the same sections.
    settings.rowHeights[0] = StringGrid1->horizontalHeader()->height();
    settings.columnWidths[0] = StringGrid1->verticalHeader()->width();
    for (int row = 1; row < kGridRows; ++row)
        settings.rowHeights[row] = StringGrid1->verticalHeader()->sectionSize(row - 1);
    for (int column = 1; column < kGridColumns; ++column)
        settings.columnWidths[column] = StringGrid1->horizontalHeader()->sectionSize(column - 1);
}

void ChannelPage::refreshBandLabel()
{
    sFreqBand->setText(BandLabelText(program_.model.bands));
}

void ChannelPage::refreshGrid()
{
    // Header captions, list items and the mark text all follow the current language.
    ChannelGridTexts texts = ChannelGridTexts::current();
    StringGrid1->setCornerText(texts.headers[kColNumber]);
    StringGrid1->verticalHeader()->setToolTip(texts.hints[kColNumber]);
    for (int i = 0; i < kListColumns; ++i) {
        // Clearing first keeps the item index equal to the stored value.
        listEditors_[i]->clear();
        listEditors_[i]->addItems(texts.lists[i]);
    }
    sTiShi_0->setText(texts.nonstandard);
    sTiShi_0->adjustSize();
    bChBatchSet->setText(MainText(169));
    rowCommands_->retranslate();
    // texts is moved here, so every use of it must come before this line.
    gridModel_->setTexts(std::move(texts));
    // Every row is shown from the model at once; a channel that is not in use
    // already shows blank cells.
    gridModel_->allChanged();
}

// Coordinates outside the grid, such as column 0, give an invalid index and leave the current cell
// as it is.
void ChannelPage::setCurrentCell(int column, int row)
{
    const QModelIndex index = gridModel_->gridIndex(column, row);
    if (index.isValid())
        StringGrid1->setCurrentIndex(index);
}

void ChannelPage::focusGrid()
{
    StringGrid1->setFocus();
}

void ChannelPage::showBatchSetShortcut(const QKeySequence& keys)
{
    // The shortcut is shown in the platform's native text as the button's tooltip.
    bChBatchSet->setToolTip(keys.toString(QKeySequence::NativeText));
}

QString ChannelPage::cellText(int column, int row) const
{
    return gridModel_->cellText(column, row);
}

// --- row operations -----------------------------------------------------------

void ChannelPage::StringGridUpdateRow(int row)
{
    // An unused channel is cleaned instead, which also repaints its now blank cells.
    if (program_.model.IsChannelUsed(row))
        gridModel_->rowChanged(row);
    else
        StringGridCleanRow(row);
}

void ChannelPage::StringGridCleanRow(int row)
{
    // Rows outside 1..240 are ignored.
    if (row < 1 || row >= kGridRows)
        return;
    program_.model.SetChannelUsed(row, false);
    gridModel_->rowChanged(row);
}

void ChannelPage::StringGridAutoFullRow(int row)
{
    // The model fills the rest of a channel that has just come into use.
    program_.model.StringGridAutoFullRow(row);
}

// --- grid events --------------------------------------------------------------

void ChannelPage::StringGrid1DblClick()
{
    const int column = StringGrid1->currentColumn();
    const int row = StringGrid1->currentRow();
    // Row 0 and column 0 are the header bands, so nothing opens there.
    if (row < 1 || column < 1)
        return;
    // A channel comes into use only through its receive frequency.
    if (column != kColRxFreq && !program_.model.IsChannelUsed(row))
        return;
    beginEdit(column, row);
    openColumnEditor();
}

bool ChannelPage::StringGrid1KeyPress(const QKeyEvent& key)
{
    // Tab and Backtab are passed on to the grid for normal navigation; every other key is consumed
    // here.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    const int column = StringGrid1->currentColumn();
    const int row = StringGrid1->currentRow();
    if (row < 1)
        return true;
    const bool used = program_.model.IsChannelUsed(row);
    // A frequency cell opens only on a digit or Enter. A transmit frequency opens only on an
    // in-use channel, while a receive frequency can bring the channel into use.
    if (column == kColRxFreq || column == kColTxFreq) {
        const bool digit = isDigitKey(key);
        if (!digit && !IsEnterKey(key))
            return true;
        if (column == kColTxFreq && !used)
            return true;
        beginEdit(column, row);
        PlaceChFreqEditor();
        // Enter opens the edit with the cell's text selected; a digit is replayed into the edit so
        // it replaces that text.
        if (digit) {
            // The digit replaces the selected text, so typing simply goes on
            // in the edit.
            QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
            QCoreApplication::sendEvent(Edit_ChFreq, &press);
            QKeyEvent release(QEvent::KeyRelease, key.key(), key.modifiers(), key.text());
            QCoreApplication::sendEvent(Edit_ChFreq, &release);
        }
        return true;
    }
    // Any other key on the tone, list or name cell of an in-use channel opens its editor; on an
    // unused channel the key is swallowed.
    if (used && column > kColTxFreq) {
        beginEdit(column, row);
        openColumnEditor();
    }
    return true;
}

void ChannelPage::StringGrid1Click()
{
    hideHints();
}

// hintColumn_ and hintRow_ keep repeated moves over one cell from redoing the work.
void ChannelPage::StringGrid1MouseMove(const QPoint& viewportPos, const QPoint& globalPos)
{
    const QModelIndex index = StringGrid1->indexAt(viewportPos);
    if (!index.isValid())
        return;
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    if (column == hintColumn_ && row == hintRow_)
        return;
    // The mark stays while the pointer is over the cell it stands for.
    if (column == markColumn_ && row == markRow_)
        hideMouseHint();
    else
        hideHints();
    hintColumn_ = column;
    hintRow_ = row;
    const QString hint = gridModel_->toneHint(column, row);
    if (hint.isEmpty())
        return;
    StringGrid1->setToolTip(hint);
    // The tooltip is tied to the cell's rectangle, so it vanishes when the pointer leaves the
    // cell; the timer hides it after kHintMs.
    QToolTip::showText(globalPos, hint, StringGrid1->viewport(), StringGrid1->visualRect(index), kHintMs);
    hintTimer_->start(kHintMs);
}

bool ChannelPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        StringGrid1MouseMove(move->position().toPoint(), move->globalPosition().toPoint());
    }
    if (watched == StringGrid1->viewport() && event->type() == QEvent::Leave) {
        hideHints();
        // Coming back over the same cell shows its hint again.
        hintColumn_ = -1;
        hintRow_ = -1;
    }
    // The filter only watches, and the base filter lets every event go on.
    return QWidget::eventFilter(watched, event);
}

// --- opening and placing the editors -------------------------------------------

void ChannelPage::beginEdit(int column, int row)
{
    // The open editor commits first, because its commit reads editColumn_ and editRow_, which
    // change next.
    commitOpenEditor();
    editColumn_ = column;
    editRow_ = row;
}

void ChannelPage::openColumnEditor()
{
    switch (editColumn_) {
    case kColRxFreq:
    case kColTxFreq:
        PlaceChFreqEditor();
        break;
    case kColDecodeTone:
    case kColEncodeTone:
        PlaceComboEditor();
        break;
    case kColName:
        PlaceChNameEditor();
        break;
    default:
        // Columns 5..11 open their list editor; any other column opens nothing.
        if (editColumn_ >= kFirstListColumn && editColumn_ < kFirstListColumn + kListColumns)
            openListEditor(editColumn_, editRow_);
        break;
    }
}

// Records the editor as open, which closeEditor requires before a commit will run.
void ChannelPage::placeOver(QWidget* editor)
{
    const QModelIndex index = gridModel_->gridIndex(editColumn_, editRow_);
    StringGrid1->scrollTo(index);
    const QRect cell = StringGrid1->visualRect(index);
    const QPoint topLeft = StringGrid1->viewport()->mapTo(this, cell.topLeft());
    // A list wider than its cell ("scramble 8" in a narrow column) reaches
    // beyond the cell, so its items show whole.
    int width = cell.width() + 1;
    if (const auto* list = qobject_cast<const QComboBox*>(editor))
        width = std::max(width, list->sizeHint().width());
    // One pixel extra in width and height covers the grid line; the x offset is one pixel more
    // than the y offset.
    editor->setGeometry(topLeft.x() + kGridLineWidth + 1, topLeft.y() + kGridLineWidth, width, cell.height() + 1);
    openEditor_ = editor;
    editor->show();
    editor->raise();
    editor->setFocus();
}

void ChannelPage::PlaceChFreqEditor()
{
    Edit_ChFreq->setText(cellText(editColumn_, editRow_));
    placeOver(Edit_ChFreq);
    Edit_ChFreq->selectAll();
}

void ChannelPage::PlaceComboEditor()
{
    const QString text = cellText(editColumn_, editRow_);
    // A text the list does not hold makes findText return -1, so nothing is selected, but the edit
    // text still shows the cell.
    ComboBox1->setCurrentIndex(ComboBox1->findText(text));
    ComboBox1->setEditText(text);
    placeOver(ComboBox1);
    // The position is kept so the nonstandard mark can be placed near the combo after it is
    // hidden.
    comboPos_ = ComboBox1->pos();
    ComboBox1->lineEdit()->selectAll();
}

void ChannelPage::PlaceChNameEditor()
{
    Edit_ChName->setText(cellText(editColumn_, editRow_));
    placeOver(Edit_ChName);
    Edit_ChName->selectAll();
}

QComboBox* ChannelPage::listEditor(int column) const
{
    return listEditors_[column - kFirstListColumn];
}

void ChannelPage::openListEditor(int column, int channel)
{
    QComboBox* box = listEditor(column);
    const ListField& field = kListFields[column - kFirstListColumn];
    // A value the list does not hold (a busy lock of 3, a scrambler beyond 8,
    // from a file or a radio) selects nothing, and leaving the box without a
    // choice keeps it.
    const int value = (program_.model.channel(channel).*field.get)();
    // For example, a scrambler value of 12 with nine items gives -1.
    box->setCurrentIndex(value < box->count() ? value : -1);
    placeOver(box);
}

// --- closing the editors ------------------------------------------------------

bool ChannelPage::closeEditor(QWidget* editor)
{
    // Enter hides the editor, and the loss of focus may commit it before the Enter path does. The
    // second call then finds nothing open and returns, so each commit runs once.
    if (openEditor_ != editor)
        return false;
    openEditor_ = nullptr;
    return true;
}

void ChannelPage::commitOpenEditor()
{
    if (openEditor_ == Edit_ChFreq)
        Edit_ChFreqExit();
    else if (openEditor_ == ComboBox1)
        ComboBox1Exit();
    else if (openEditor_ == Edit_ChName)
        Edit_ChNameExit();
    else if (openEditor_)
        listEditorExit(editColumn_);
}

void ChannelPage::recordEdit(int column, int row)
{
    // The step covers a single channel, so its first and last row are both row.
    program_.history.record({EditKind::ChannelField, column, row, row, {}});
}

void ChannelPage::Edit_ChFreqExit()
{
    // Everything below runs only if this edit was the open editor.
    if (!closeEditor(Edit_ChFreq))
        return;
    const int column = editColumn_;
    const int row = editRow_;
    // A text that is no number (such as "438.") is reported and leaves the
    // channel as it was.
    const QString text = Edit_ChFreq->text();
    std::optional<uint32_t> stored;
    reportErrors([&] {
        // An empty receive text clears the channel, while an empty transmit text means no transmit
        // frequency, stored as 0. A text that is no number is reported, and stored stays empty, so
        // no correction is told.
        const uint32_t hz = text.isEmpty() ? 0 : TextToFreq(text);
        CodeplugModel& model = program_.model;
        ChannelRecord channel = model.channel(row);
        if (column == kColRxFreq) {
            if (text.isEmpty()) {
                StringGridCleanRow(row);
                return;
            }
            // The typed frequency is passed through ClampToBands against the band limits before it
            // is stored. The channel is marked in use and filled only after its receive frequency
            // is set.
            channel.setRxFreq(ClampToBands(hz, model.bands));
            stored = channel.RxFreq();
            if (!model.IsChannelUsed(row)) {
                model.SetChannelUsed(row, true);
                StringGridAutoFullRow(row);
            }
        } else {
            channel.setTxFreq(hz == 0 ? 0 : ClampToBands(hz, model.bands));
            stored = channel.TxFreq();
        }
    });
    // An empty transmit frequency is "none", stored as 0: no correction.
    if (stored && !text.isEmpty() && !TextSaysFrequency(text, *stored))
        tellCorrection(column, row, text, FreqToText(*stored));
    StringGridUpdateRow(row);
    recordEdit(column, row);
    Edit_ChFreq->hide();
    StringGrid1->setFocus();
}

void ChannelPage::ComboBox1Exit()
{
    if (!closeEditor(ComboBox1))
        return;
    const int column = editColumn_;
    const int row = editRow_;
    // The channel tone rule applies the parsed tone; TextToTone returns an empty optional for text
    // it cannot read.
    ChannelRecord channel = program_.model.channel(row);
    const QString text = ComboBox1->currentText();
    const std::optional<Tone> tone = TextToTone(text);
    if (column == kColDecodeTone)
        SetChannelDecodeTone(channel, tone);
    else
        SetChannelEncodeTone(channel, tone);
    const Tone stored = column == kColDecodeTone ? Tone{channel.RxToneCode(), channel.RxToneType()}
                                                 : Tone{channel.TxToneCode(), channel.TxToneType()};
    // The stored tone is read back, so whatever the rule changed or dropped is reported against
    // the typed text.
    if (!TextSaysTone(text, stored))
        tellCorrection(column, row, text, ToneToText(stored));
    StringGridUpdateRow(row);
    recordEdit(column, row);
    ComboBox1->hide();
    StringGrid1->setFocus();

    const bool standard = column == kColDecodeTone ? IsStandardTone(channel.RxToneCode(), channel.RxToneType())
                                                   : IsStandardTone(channel.TxToneCode(), channel.TxToneType());
    // A standard tone clears any earlier mark.
    if (standard) {
        hideHints();
        return;
    }
    // The mark appears near where the combo stood and lasts kHintMs, unless a click, scroll or
    // cell change hides it sooner.
    sTiShi_0->move(comboPos_ + QPoint(50, 20));
    sTiShi_0->show();
    sTiShi_0->raise();
    markColumn_ = column;
    markRow_ = row;
    hintTimer_->start(kHintMs);
}

void ChannelPage::Edit_ChNameExit()
{
    if (!closeEditor(Edit_ChName))
        return;
    ChannelRecord channel = program_.model.channel(editRow_);
    const QString name = Edit_ChName->text();
    // A name left showing its stored text keeps its stored bytes untouched; only a changed name is
    // fitted and re-encoded.
    if (!ShowsStoredText(name, channel.ChName()))
        channel.setChName(ToGbk(FitGbkText(name, kChannelNameBytes)));
    StringGridUpdateRow(editRow_);
    recordEdit(kColName, editRow_);
    Edit_ChName->hide();
}

void ChannelPage::listEditorExit(int column)
{
    QComboBox* box = listEditor(column);
    if (!closeEditor(box))
        return;
    const int chosen = box->currentIndex();
    // No choice (-1), as with a stored value the list lacks, keeps the channel's value.
    if (chosen >= 0) {
        ChannelRecord channel = program_.model.channel(editRow_);
        (channel.*kListFields[column - kFirstListColumn].set)(static_cast<uint8_t>(chosen));
    }
    StringGridUpdateRow(editRow_);
    recordEdit(column, editRow_);
    box->hide();
    StringGrid1->setFocus();
}

// --- typing in the editors ------------------------------------------------------

bool ChannelPage::Edit_ChFreqKeyPress(const QKeyEvent& key)
{
    if (IsEnterKey(key)) {
        // Hiding the edit takes its focus away, which commits it; without an
        // active window no focus event comes, so the commit runs here.
        Edit_ChFreq->hide();
        Edit_ChFreqExit();
        return true;
    }
    // A key that FreqKeyAccepted rejects is blocked.
    return !FreqKeyAccepted(key.text());
}

bool ChannelPage::ComboBox1KeyPress(const QKeyEvent& key)
{
    if (IsEnterKey(key)) {
        ComboBox1->hide();
        ComboBox1Exit();
        return true;
    }
    // The decision whether the key goes through is left to TypeInstead.
    return TypeInstead(ComboBox1->lineEdit(), key.text(), ToneKeyText(key.text()));
}

bool ChannelPage::Edit_ChNameKeyPress(const QKeyEvent& key)
{
    if (IsEnterKey(key)) {
        Edit_ChName->hide();
        Edit_ChNameExit();
        StringGrid1->setFocus();
        return true;
    }
    // A key that NameKeyAllowed rejects is blocked.
    return !NameKeyAllowed(key.text());
}

bool ChannelPage::listEditorKeyPress(int column, const QKeyEvent& key)
{
    // Only Enter is handled here; arrows and letters still pick items in the combo.
    if (!IsEnterKey(key))
        return false;
    listEditor(column)->hide();
    listEditorExit(column);
    return true;
}

// The radio's rules stay as they are; only the silence goes.
void ChannelPage::tellCorrection(int column, int row, const QString& typed, const QString& stored)
{
    // The message names the same channel-field step that recordEdit records, together with the
    // typed and stored texts.
    emit corrected(AddedText(Added::TypedValueStored).arg(EditStepName({EditKind::ChannelField, column, row, row, {}}), typed, stored));
}

// --- batch set ------------------------------------------------------------------

void ChannelPage::bChBatchSetClick()
{
    TChBatchSetDlg dialog(program_, this);
    // While the dialog is open, each fill asks for a full refresh.
    connect(&dialog, &TChBatchSetDlg::channelsFilled, this, &ChannelPage::fullRefreshRequested);
    execModal(dialog);
    // The step is named after the range the user chose.
    const auto channel = [&dialog](const char* box) { return dialog.findChild<QComboBox*>(QLatin1String(box))->currentIndex() + 1; };
    program_.history.record({EditKind::BatchSet, 0, channel("cbStartCh"), channel("cbEndCh"), {}});
}

} // namespace lt
