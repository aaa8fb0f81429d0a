/*
 * Runs the update dialog: the user picks a file and a code value, then starts either a data
 * download or a main-chip update through the transfer dialog. The chosen path and the code live in
 * the shared DownloadSource, so the path outlives the dialog, while the code starts at 0 each
 * time. A main-chip update first checks that the file's 8-bit sum equals the code, and runs only
 * if it does. Each run opens the file, runs the transfer in the write direction, and closes the
 * file afterwards.
 */
#include "transferui/TUpdateDlg.h"

#include "transfer/DownloadOffsetText.h"
#include "transfer/DownloadSource.h"
#include "transfer/TransferState.h"
#include "transferui/TransferRun.h"
#include "transferui/UpdateTexts.h"
#include "ui/ControlHooks.h"
#include "ui/FixedDialog.h"
#include "ui/ModalSeam.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lt {

namespace {

constexpr int kClientWidth = 330;
constexpr int kClientHeight = 190;

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Return in the offset field must not start a run.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TUpdateDlg::TUpdateDlg(Program& program, TransferEnvironment& env, DownloadSource& source, QWidget* parent)
    : QDialog(parent)
    , program_(program)
    , env_(env)
    , source_(source)
{
    setObjectName(QStringLiteral("TUpdateDlg"));
    setWindowTitle(UpdateTextOf(UpdateText::Title));
    MakeFixedDialog(*this, kClientWidth, kClientHeight);

    // Only the code is reset here. The path from an earlier opening stays as it was.
    source_.DataOffset_DL = 0;

    bUpdateFont = MakeButton(UpdateTextOf(UpdateText::ChooseFile), "bUpdateFont", this);
    bUpdateFont->setGeometry(16, 16, 89, 28);

    Label1 = new QLabel(UpdateTextOf(UpdateText::FileCode), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(128, 4, 80, 16);
    eDataOffset_DL = new QLineEdit(QStringLiteral("0"), this);
    eDataOffset_DL->setObjectName(QStringLiteral("eDataOffset_DL"));
    eDataOffset_DL->setGeometry(128, 20, 80, 24);

    // The file chosen before stays chosen; the field shows it, or nothing.
    urlOpen_eep = new QLineEdit(QDir::toNativeSeparators(source_.path), this);
    urlOpen_eep->setObjectName(QStringLiteral("urlOpen_eep"));
    urlOpen_eep->setGeometry(16, 60, 298, 24);

    bUpdate = MakeButton(UpdateTextOf(UpdateText::UpdateFont), "bUpdate", this);
    bUpdate->setGeometry(16, 104, 137, 32);
    bUpdateMcu = MakeButton(UpdateTextOf(UpdateText::UpdateMcu), "bUpdateMcu", this);
    bUpdateMcu->setGeometry(177, 104, 137, 32);

    OKBtn = MakeButton(QStringLiteral("OK"), "OKBtn", this);
    OKBtn->setGeometry(72, 150, 75, 25);
    OKBtn->hide();
    CancelBtn = MakeButton(QStringLiteral("Cancel"), "CancelBtn", this);
    CancelBtn->setGeometry(183, 150, 75, 25);
    CancelBtn->hide();

    // The lambda returns true for any key that DataOffsetKeyAllowed refuses.
    HandleKeys(eDataOffset_DL, [](const QKeyEvent& key) { return !DataOffsetKeyAllowed(key.text().front().unicode()); });
    // Leaving the field parses its text and writes back the value that will be used.
    CommitOnLeave(eDataOffset_DL, [this] { eDataOffset_DLExit(); });
    // A text longer than kDataOffsetMaxLength loses its last character, which undoes one key typed
    // past the limit.
    CorrectOnChange(eDataOffset_DL, [](const QString& text) {
        return text.size() > kDataOffsetMaxLength ? text.left(text.size() - 1) : text;
    });
    connect(bUpdateFont, &QPushButton::clicked, this, &TUpdateDlg::bUpdateFontClick);
    connect(bUpdate, &QPushButton::clicked, this, &TUpdateDlg::bUpdateClick);
    connect(bUpdateMcu, &QPushButton::clicked, this, &TUpdateDlg::bUpdateMcuClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TUpdateDlg::bUpdateFontClick()
{
    const QString path = askOpenFileName({this, QString(), UpdateTextOf(UpdateText::FileFilter), QString()});
    // An empty path means no file was chosen, and the earlier choice stays.
    if (path.isEmpty())
        return;
    source_.fileChosen = 1;
    source_.path = path;
    urlOpen_eep->setText(QDir::toNativeSeparators(path));
}

void TUpdateDlg::eDataOffset_DLExit()
{
    // The field is rewritten from the parsed value, so it always shows the code that will be
    // compared.
    source_.DataOffset_DL = ParseDataOffset(eDataOffset_DL->text());
    eDataOffset_DL->setText(DataOffsetText(source_.DataOffset_DL));
}

bool TUpdateDlg::openFile()
{
    if (source_.open())
        return true;
    showSystemError(this, UpdateTextOf(UpdateText::FileError));
    return false;
}

void TUpdateDlg::runDownload(int32_t operation)
{
    // Errors thrown by the run are shown by reportErrors instead of leaving this dialog.
    reportErrors([&] {
        RunTransfer(env_, program_, this, operation, kDirectionWrite, TransferTitle(operation, kDirectionWrite));
    });
    // The run closes the file at its ending; this covers a run that never started.
    source_.close();
}

void TUpdateDlg::bUpdateClick()
{
    if (!openFile())
        return;
    runDownload(op::DataDownload);
}

void TUpdateDlg::bUpdateMcuClick()
{
    if (!openFile())
        return;
    const uint8_t sum = FirmwareFileSum(source_.file, source_.length);
    // The file is closed after summing and opened again below only if the code matches, so the run
    // gets it freshly opened.
    source_.close();
    // An offset above 0xFF never matches the 8-bit sum.
    if (static_cast<int32_t>(sum) != source_.DataOffset_DL) {
        showSystemError(this, UpdateTextOf(UpdateText::SumError));
        return;
    }
    if (!openFile())
        return;
    runDownload(op::FirmwareUpdate);
}

} // namespace lt
