/*
 * Builds the calibration editor as a fixed-size dialog whose edits and lists stand for fields of
 * the program's calibration data, and moves that data to and from the radio and files. Each
 * builder places one group at fixed coordinates and records its edits in numbers_ or freqs_
 * together with their field. That lets ShowCalibrationData refill every edit from the data, and
 * lets the commit functions write one edit back when it loses focus. The buttons run transfers
 * through the shared environment, reset to defaults, or load and save files, and each success that
 * changes the data is followed by ShowCalibrationData.
 */
#include "calibrationui/TAdjustmentDlg.h"

#include "calibration/CalibrationFile.h"
#include "calibration/CalibrationLayout.h"
#include "calibrationui/AdjustmentCaptions.h"
#include "calibrationui/AdjustmentTexts.h"
#include "codeplug/TextEntryRules.h"
#include "codeplug/ValueEncodings.h"
#include "program/Program.h"
#include "transfer/TransferEnvironment.h"
#include "transfer/TransferState.h"
#include "transferui/TransferRun.h"
#include "transferui/WriteGuard.h"
#include "ui/AddedTexts.h"
#include "ui/ControlHooks.h"
#include "ui/MessageDialogs.h"
#include "ui/ModalSeam.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lt {

namespace {

// The dialog's fixed client size. Every group and button below is placed at absolute coordinates
// within it.
constexpr int kClientWidth = 1095;
constexpr int kClientHeight = 417;

// The speaker delay list moves in 5 ms steps: item i stands for i × 5 ms, so item 200 is 1000 ms
// and a stored 250 selects item 50.
constexpr int kSpeakDelayStep = 5;
constexpr int kSpeakDelayItems = 201; // 0, 5, ... 1000 ms

QLabel* AddLabel(QGridLayout* layout, const QString& text, int row, int column, Qt::Alignment alignment = {})
{
    auto* label = new QLabel(text);
    layout->addWidget(label, row, column, alignment);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in an edit must not start a radio transfer or clear the data.
    button->setAutoDefault(false);
    return button;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->addItems(items);
    return list;
}

// Lists first, first + step and so on up to and including last. The step must be positive, or the
// loop never ends.
QStringList NumberItems(int first, int last, int step = 1)
{
    QStringList items;
    for (int value = first; value <= last; value += step)
        items << QString::number(value);
    return items;
}

// The item of a list for a stored index, none when the value has no item.
int ItemFor(const QComboBox* list, int index)
{
    // A stored value beyond the list, such as 3 in the two-item level list, gives -1, which leaves
    // the list with nothing selected.
    return index >= 0 && index < list->count() ? index : -1;
}

} // namespace

TAdjustmentDlg::TAdjustmentDlg(Program& program, TransferEnvironment& env, QWidget* parent)
    : QDialog(parent)
    , program_(program)
    , env_(env)
{
    setObjectName(QStringLiteral("TAdjustmentDlg"));
    // Only a title and a close box, and a fixed size, so the absolute layout is never stretched.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);

    buildDeviationGroup();
    buildStatusGroup();
    buildRangeGroup();
    buildBatteryGroup();
    buildSquelchGroup();
    buildSqGrid();
    buildApcGrid();
    buildButtons();
    // This comes last, once every edit, list and grid exists to be filled.
    ShowCalibrationData();
}

QLineEdit* TAdjustmentDlg::addNumberEdit(QWidget* parent, const char* name, cal::Field field, int maxLength,
                                         RangeCheck inRange)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    DropRefusedKeys(edit, NumberKeyAccepted);
    CorrectAfterEdit(edit, [maxLength](const QString& text) { return CutToLength(text, maxLength); });
    // The commit lambda captures a copy of this record, so it stays valid when numbers_ later
    // grows and reallocates.
    const NumberEdit number{edit, field, inRange};
    numbers_.push_back(number);
    CommitOnLeave(edit, [this, number] { commitNumber(number); });
    return edit;
}

QLineEdit* TAdjustmentDlg::addFreqEdit(QWidget* parent, const char* name, cal::Field field)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    DropRefusedKeys(edit, FreqKeyAccepted);
    CorrectAfterEdit(edit, CorrectFreqEditText);
    const FreqEdit freq{edit, field};
    freqs_.push_back(freq);
    // As with the number edits, the lambda holds its own copy of the record instead of pointing
    // into freqs_.
    CommitOnLeave(edit, [this, freq] { commitFreq(freq); });
    return edit;
}

// A value that the range check accepts is stored. Either way the edit is then rewritten from the
// data, so rejected text snaps back to the stored value, and a typed 07 shows as 7.
void TAdjustmentDlg::commitNumber(const NumberEdit& number)
{
    CalibrationData& data = program_.calibration;
    reportErrors([&] {
        if (const std::optional<uint32_t> value = NumberToStore(number.edit->text(), number.inRange))
            data.set(number.field, *value);
    });
    number.edit->setText(QString::number(data.get(number.field)));
}

void TAdjustmentDlg::commitFreq(const FreqEdit& freq)
{
    CalibrationData& data = program_.calibration;
    // The converted frequency is stored without a range check. If the conversion throws, the data
    // keeps its old value, which the next line shows again.
    reportErrors([&] { data.set(freq.field, FreqToStore(freq.edit->text())); });
    freq.edit->setText(FreqToText(data.get(freq.field)));
}

void TAdjustmentDlg::buildDeviationGroup()
{
    struct Row {
        const char* name;
        AdjustmentCaption caption;
        const char* hint;
        cal::Field field;
        int maxLength;
        RangeCheck inRange;
    };
    // Each row gives the edit's object name, its caption, the range hint shown both as a label and
    // as a tool tip, the field, the longest text allowed and the check a value must pass.
    const Row rows[] = {
        {"ePinPian_W", AdjustmentCaption::WideDeviationU, "[0-64]", cal::PinPian_W, 2, CorrectPPInputValue},
        {"ePinPian_N", AdjustmentCaption::NarrowDeviationU, "[0-64]", cal::PinPian_N, 2, CorrectPPInputValue},
        {"ePinPian_W_Spe_1", AdjustmentCaption::WideDeviationV, "[0-64]", cal::PinPian_W_Spe_1, 2, CorrectPPInputValue},
        {"ePinPian_W_Spe_2", AdjustmentCaption::NarrowDeviationV, "[0-64]", cal::PinPian_W_Spe_2, 2, CorrectPPInputValue},
        {"eCtcPinPian_W", AdjustmentCaption::CtcDeviation, "[0-15]", cal::CtcPinPian_W, 2, CorrectDcsInputValue},
        {"eDcsPinPian_W", AdjustmentCaption::DcsDeviation, "[0-15]", cal::DcsPinPian_W, 2, CorrectDcsInputValue},
        {"eMicGain", AdjustmentCaption::MicGain, "[0-64]", cal::MicGain, 2, CorrectMicGainInputValue},
        {"ePga", AdjustmentCaption::RxDigitalAgc, "[0-15]", cal::Pga, 2, CorrectPgaInputValue},
        {"eMicGainFine", AdjustmentCaption::RxAnalogAgc, "[0-15]", cal::MicGainFine, 3, CorrectMicGainFineInputValue},
    };
    auto* group = new QGroupBox(this);
    // The groups are placed at absolute positions, and only their contents use grid layouts.
    group->setGeometry(4, 0, 196, 214);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    int r = 0;
    for (const Row& row : rows) {
        AddLabel(layout, AdjustmentCaptionText(row.caption), r, 0);
        QLineEdit* edit = addNumberEdit(group, row.name, row.field, row.maxLength, row.inRange);
        edit->setToolTip(QString::fromUtf8(row.hint));
        layout->addWidget(edit, r, 1);
        AddLabel(layout, QString::fromUtf8(row.hint), r, 2);
        ++r;
    }
}

void TAdjustmentDlg::buildStatusGroup()
{
    auto* group = new QGroupBox(this);
    group->setGeometry(4, 216, 196, 56);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::BatteryNow), 0, 0);
    sCurBatt = AddLabel(layout, QString(), 0, 1);
    sCurBatt->setObjectName(QStringLiteral("sCurBatt"));
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::VoxNow), 1, 0);
    sCurVox = AddLabel(layout, QString(), 1, 1);
    sCurVox->setObjectName(QStringLiteral("sCurVox"));
    QPushButton* read = MakeButton(group, "Read1846Status", AdjustmentCaptionText(AdjustmentCaption::ReadVoltage));
    // The read button spans both status rows in column 2.
    layout->addWidget(read, 0, 2, 2, 1);
    connect(read, &QPushButton::clicked, this, &TAdjustmentDlg::Read1846StatusClick);
}

void TAdjustmentDlg::buildRangeGroup()
{
    struct Column {
        AdjustmentCaption caption;
        const char* minName;
        cal::Field min;
        const char* maxName;
        cal::Field max;
    };
    // Each column is one band and mode: the caption is in row 0, the min edit in row 1 and the max
    // edit in row 2, with the row captions in column 0.
    const Column columns[] = {
        {AdjustmentCaption::UBandExtended, "efreq_limit_McuDef_U_min", cal::freq_limit_McuDef_U_min, "efreq_limit_McuDef_U_max",
         cal::freq_limit_McuDef_U_max},
        {AdjustmentCaption::UBandLocked, "efreq_limit_McuLock_U_min", cal::freq_limit_McuLock_U_min, "efreq_limit_McuLock_U_max",
         cal::freq_limit_McuLock_U_max},
        {AdjustmentCaption::VBandExtended, "efreq_limit_McuDef_V_min", cal::freq_limit_McuDef_V_min, "efreq_limit_McuDef_V_max",
         cal::freq_limit_McuDef_V_max},
        {AdjustmentCaption::VBandLocked, "efreq_limit_McuLock_V_min", cal::freq_limit_McuLock_V_min, "efreq_limit_McuLock_V_max",
         cal::freq_limit_McuLock_V_max},
    };
    auto* group = new QGroupBox(AdjustmentCaptionText(AdjustmentCaption::RangeGroup), this);
    group->setGeometry(4, 278, 384, 98);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::Min), 1, 0);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::Max), 2, 0);
    int c = 1;
    for (const Column& column : columns) {
        AddLabel(layout, AdjustmentCaptionText(column.caption), 0, c, Qt::AlignCenter);
        layout->addWidget(addFreqEdit(group, column.minName, column.min), 1, c);
        layout->addWidget(addFreqEdit(group, column.maxName, column.max), 2, c);
        ++c;
    }
}

void TAdjustmentDlg::buildBatteryGroup()
{
    auto* group = new QGroupBox(this);
    group->setGeometry(204, 0, 184, 106);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::HighestVoltage), 0, 0);
    layout->addWidget(addNumberEdit(group, "eBatt_High", cal::Batt_High, 3, CorrectUintInputValue), 0, 1);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::PowerOffVoltage), 1, 0);
    layout->addWidget(addNumberEdit(group, "eBatt_PowerOn", cal::Batt_PowerOn, 3, CorrectUintInputValue), 1, 1);

    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::AmplifierLevel), 2, 0);
    // The list's index is the stored value: item 0 is the low level and item 1 the high one.
    cbSpeakActive = MakeList(group, "cbSpeakActive", {AdjustmentCaptionText(AdjustmentCaption::LowLevel), AdjustmentCaptionText(AdjustmentCaption::HighLevel)});
    layout->addWidget(cbSpeakActive, 2, 1);
    // The lists commit on leave, like the edits.
    CommitOnLeave(cbSpeakActive, [this] { SpeakActiveExit(); });

    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::SpeakerDelay), 3, 0);
    // The items run from 0 to (201 − 1) × 5 = 1000 ms.
    cbSpeakDelay = MakeList(group, "cbSpeakDelay",
                            NumberItems(0, (kSpeakDelayItems - 1) * kSpeakDelayStep, kSpeakDelayStep));
    layout->addWidget(cbSpeakDelay, 3, 1);
    CommitOnLeave(cbSpeakDelay, [this] { SpeakDelayExit(); });
}

void TAdjustmentDlg::buildSquelchGroup()
{
    auto* group = new QGroupBox(QStringLiteral("[0-127]"), this);
    group->setGeometry(204, 108, 184, 168);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    const struct {
        const char* name;
        QString caption;
        cal::Field field;
    } levels[] = {
        {"eSQL_L1", QStringLiteral("SQ-1"), cal::SQL_L1}, {"eSQL_L4", QStringLiteral("SQ-5"), cal::SQL_L4},
        {"eSQL_L9", QStringLiteral("SQ-9"), cal::SQL_L9}, {"eVOX_L1", AdjustmentCaptionText(AdjustmentCaption::VoxLevel1), cal::VOX_L1},
        {"eVOX_L9", AdjustmentCaptionText(AdjustmentCaption::VoxLevel9), cal::VOX_L9},
    };
    int r = 0;
    for (const auto& level : levels) {
        // Levels fill three rows per pair of columns: entries 0 to 2 go in columns 0 and 1, and
        // entries 3 and 4 go in columns 2 and 3, rows 0 and 1.
        const int row = r % 3;
        const int column = (r / 3) * 2;
        AddLabel(layout, level.caption, row, column);
        layout->addWidget(addNumberEdit(group, level.name, level.field, 3, CorrectUintInputValue), row, column + 1);
        ++r;
    }
    // The noise threshold caption spans all four columns above the header row for the two columns
    // of thresholds.
    layout->addWidget(new QLabel(AdjustmentCaptionText(AdjustmentCaption::NoiseThreshold)), 3, 0, 1, 4, Qt::AlignCenter);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::On), 4, 1, Qt::AlignCenter);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::Off), 4, 2, Qt::AlignCenter);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::Wide), 5, 0);
    layout->addWidget(addNumberEdit(group, "eNoise_th", cal::Noise_th, 4, CorrectPPInputValue), 5, 1);
    layout->addWidget(addNumberEdit(group, "eNoise_th_nar", cal::Noise_th_nar, 4, CorrectPPInputValue), 5, 2);
    AddLabel(layout, AdjustmentCaptionText(AdjustmentCaption::Narrow), 6, 0);
    layout->addWidget(addNumberEdit(group, "eNoise2_th", cal::Noise2_th, 4, CorrectPPInputValue), 6, 1);
    layout->addWidget(addNumberEdit(group, "eRssi3_th", cal::Rssi3_th, 4, CorrectPPInputValue), 6, 2);
}

void TAdjustmentDlg::buildButtons()
{
    const struct {
        const char* name;
        AdjustmentCaption caption;
        void (TAdjustmentDlg::*click)();
    } buttons[] = {
        {"bRead", AdjustmentCaption::Read, &TAdjustmentDlg::bReadClick},     {"bWrite", AdjustmentCaption::Write, &TAdjustmentDlg::bWriteClick},
        {"bAllWrite", AdjustmentCaption::WriteAll, &TAdjustmentDlg::bAllWriteClick}, {"bNew", AdjustmentCaption::New, &TAdjustmentDlg::bNewClick},
        {"bOpen", AdjustmentCaption::Open, &TAdjustmentDlg::bOpenClick},     {"bSave", AdjustmentCaption::Save, &TAdjustmentDlg::bSaveClick},
    };
    // The buttons sit in one row at y 382, 62 pixels apart, at x 4, 66, 128 and onward.
    int x = 4;
    for (const auto& b : buttons) {
        QPushButton* button = MakeButton(this, b.name, AdjustmentCaptionText(b.caption));
        button->setGeometry(x, 382, 58, 28);
        // Each button calls its member function through the pointer held in the table.
        connect(button, &QPushButton::clicked, this, b.click);
        x += 62;
    }
}

void TAdjustmentDlg::done(int result)
{
    // The window's close box takes the focus from no control, so the control
    // being edited commits here instead of losing what the user typed.
    if (QWidget* editing = focusWidget()) {
        // This focus-out event runs the edited control's commit-on-leave hook before the dialog
        // closes.
        QFocusEvent leaving(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(editing, &leaving);
    }
    QDialog::done(result);
}

void TAdjustmentDlg::SpeakActiveExit()
{
    // With nothing selected (index -1), the stored value is left as it is.
    if (cbSpeakActive->currentIndex() >= 0)
        program_.calibration.set(cal::SpeakActive, static_cast<uint32_t>(cbSpeakActive->currentIndex()));
}

void TAdjustmentDlg::SpeakDelayExit()
{
    // The item index is turned back into milliseconds, so item 50 stores 250.
    if (cbSpeakDelay->currentIndex() >= 0)
        program_.calibration.set(cal::SpeakDelay,
                                 static_cast<uint32_t>(cbSpeakDelay->currentIndex() * kSpeakDelayStep));
}

// Refills every recorded edit, both lists, the chip status labels and the two grids from the
// program's calibration. It runs after construction, after reads, after a file is opened and after
// defaults are set.
void TAdjustmentDlg::ShowCalibrationData()
{
    const CalibrationData& data = program_.calibration;
    for (const NumberEdit& number : numbers_)
        number.edit->setText(QString::number(data.get(number.field)));
    for (const FreqEdit& freq : freqs_)
        freq.edit->setText(FreqToText(data.get(freq.field)));
    cbSpeakActive->setCurrentIndex(ItemFor(cbSpeakActive, static_cast<int>(data.get(cal::SpeakActive))));
    // The stored delay is divided by 5 to find its item. A value that is not a multiple of 5
    // selects the item below it, so 252 shows as 250.
    cbSpeakDelay->setCurrentIndex(
        ItemFor(cbSpeakDelay, static_cast<int>(data.get(cal::SpeakDelay)) / kSpeakDelayStep));
    const RfChipStatus status = data.status();
    sCurBatt->setText(QString::number(status.CurBatt));
    sCurVox->setText(QString::number(status.CurVox));
    showApcGrid();
    showSqGrid();
}

// Returns false both when the transfer fails and when it throws, once the error has been reported.
// Callers refresh the view only on true.
bool TAdjustmentDlg::runTransfer(int32_t operation, int32_t direction)
{
    bool succeeded = false;
    reportErrors([&] {
        succeeded = RunTransfer(env_, program_, this, operation, direction, TransferTitle(operation, direction));
    });
    return succeeded;
}

void TAdjustmentDlg::bReadClick()
{
    // Only a successful read replaces the data, so the view is refreshed only then.
    if (runTransfer(op::Calibration, kDirectionRead))
        ShowCalibrationData();
}

void TAdjustmentDlg::bWriteClick()
{
    // A write leaves the data as it was, so nothing is shown again.
    runTransfer(op::Calibration, kDirectionWrite);
}

void TAdjustmentDlg::bAllWriteClick()
{
    // Writing everything also sends the codeplug, so the same confirmation as for a codeplug write
    // comes first.
    if (!ConfirmCodeplugWrite(program_.model, this))
        return;
    runTransfer(op::WriteAll, kDirectionWrite);
}

void TAdjustmentDlg::Read1846StatusClick()
{
    // The chip status read fills the status that the battery and VOX labels show.
    if (runTransfer(op::RfChipStatus, kDirectionRead))
        ShowCalibrationData();
}

void TAdjustmentDlg::bNewClick()
{
    // The defaults replace the data only after the user confirms.
    if (!ConfirmOkCancel(this, AdjustmentText(adjustment_text::ClearAllData), AdjustmentText(adjustment_text::Ok),
                         AdjustmentText(adjustment_text::Cancel)))
        return;
    program_.calibration.SetCalibrationDefaults();
    ShowCalibrationData();
}

void TAdjustmentDlg::bOpenClick()
{
    const QString path = askOpenFileName(
        {this, AdjustmentText(adjustment_text::OpenTitle), QString::fromLatin1(kCalibrationFileFilter), QString()});
    if (path.isEmpty())
        return;
    // size receives the file's length, for the message about a file that is too short.
    qint64 size = 0;
    // Only a full load refreshes the view. A short file is reported with its size next to the size
    // needed, and an unreadable one gets no message from this dialog.
    switch (LoadCalibrationFile(path, program_.calibration, &size)) {
    case CalibrationLoad::Loaded:
        ShowCalibrationData();
        break;
    case CalibrationLoad::TooShort:
        showErrorReport(AddedText(Added::ShortCalibrationFile)
                            .arg(QDir::toNativeSeparators(path), QString::number(size), QString::number(cal::kStoredSize)));
        break;
    case CalibrationLoad::Unreadable:
        break;
    }
}

void TAdjustmentDlg::bSaveClick()
{
    const QString path = askSaveFileName({this, AdjustmentText(adjustment_text::SaveTitle),
                                          QString::fromLatin1(kCalibrationFileFilter),
                                          QString::fromLatin1(kCalibrationFileSuffix)});
    if (path.isEmpty())
        return;
    // A save that failed without a word would leave the user believing the
    // calibration is kept.
    const QString error = SaveCalibrationFile(path, program_.calibration);
    if (!error.isEmpty())
        showErrorReport(AddedText(Added::CannotSaveFile).arg(QDir::toNativeSeparators(path), error));
}

} // namespace lt
