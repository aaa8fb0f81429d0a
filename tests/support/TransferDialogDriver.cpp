/*
 * Answers each modal dialog that the code under test opens, through handlers that guard_ installs
 * for the driver's lifetime. Steps queued for a dialog's name are used first, in order. A transfer
 * dialog without a step is run on the virtual clock. Any other dialog gets OK if it is one of two
 * message kinds, or else defaultResult. Every dialog shown, file request, error report and
 * transfer title is recorded for the test to check afterwards.
 */
#include "support/TransferDialogDriver.h"

#include "transferui/TProgramDialog.h"
#include "ui/MessageDialogs.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace lt::test {

namespace {

bool IsMessage(const QString& dialogName)
{
    // These three object names are the dialogs counted as messages by shownMessages and messages.
    return dialogName == QLatin1String("TUserWarnDlg") || dialogName == QLatin1String("TMyWarnDlg_2")
           || dialogName == QLatin1String("TSizedMessageDlg");
}

} // namespace

TransferDialogDriver::TransferDialogDriver(VirtualClock& clock, int64_t limitMs)
    : clock_(clock)
    , limitMs_(limitMs)
    , guard_(handlers())
{
}

TransferDialogDriver& TransferDialogDriver::then(const QString& dialogName, Step step)
{
    // Steps for one name are kept first in, first out, so the dialog's nth appearance gets the nth
    // step.
    steps_[dialogName].push_back(std::move(step));
    return *this;
}

TransferDialogDriver& TransferDialogDriver::answer(const QString& dialogName, int result)
{
    return then(dialogName, [result](QDialog&) { return result; });
}

TransferDialogDriver& TransferDialogDriver::openFile(QString path)
{
    openFiles_.push(std::move(path));
    return *this;
}

TransferDialogDriver& TransferDialogDriver::saveFile(QString path)
{
    saveFiles_.push(std::move(path));
    return *this;
}

std::vector<TransferDialogDriver::Shown> TransferDialogDriver::shownMessages() const
{
    std::vector<Shown> messages;
    for (const Shown& s : shown)
        if (IsMessage(s.dialog))
            messages.push_back(s);
    return messages;
}

QStringList TransferDialogDriver::messages() const
{
    QStringList texts;
    for (const Shown& s : shownMessages())
        texts << s.message;
    return texts;
}

QString TransferDialogDriver::lastTransferTitle() const
{
    return transferTitles.isEmpty() ? QString() : transferTitles.last();
}

int TransferDialogDriver::count(const QString& dialogName) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.dialog == dialogName ? 1 : 0;
    return n;
}

ModalHandlers TransferDialogDriver::handlers()
{
    ModalHandlers h;
    h.dialog = [this](QDialog& dialog) { return respond(dialog); };
    h.openFile = [this](const FileDialogRequest& request) {
        fileRequests.push_back(request);
        // Each open request takes the next path that openFile queued, in queue order; save
        // requests do the same with saveFile's paths.
        return openFiles_.take();
    };
    h.saveFile = [this](const FileDialogRequest& request) {
        fileRequests.push_back(request);
        return saveFiles_.take();
    };
    h.errorReport = [this](const QString& text) { errorReports << text; };
    h.systemError = [this](QWidget*, const QString& text) { systemErrors << text; };
    return h;
}

int TransferDialogDriver::respond(QDialog& dialog)
{
    const QString name = dialog.objectName();
    // Recorded before answering, together with whether the running transfer's engine has a timer
    // active; that flag can be true only while runTransfer has a transfer current.
    shown.push_back({name, MessageOf(dialog), current_ && current_->engine().anyTimerActive(), DetailOf(dialog)});
    auto queued = steps_.find(name);
    if (queued != steps_.end() && !queued->second.empty()) {
        Step step = std::move(queued->second.front());
        queued->second.pop_front();
        // A queued step wins even for a transfer dialog, which is then not run.
        return step(dialog);
    }
    if (auto* transfer = qobject_cast<TProgramDialog*>(&dialog))
        return runTransfer(*transfer);
    if (whileMessageShown)
        whileMessageShown();
    // TUserWarnDlg and TSizedMessageDlg get mrOK; TMyWarnDlg_2 and any other dialog get
    // defaultResult.
    return name == QLatin1String("TUserWarnDlg") || name == QLatin1String("TSizedMessageDlg") ? mrOK : defaultResult;
}

int TransferDialogDriver::runTransfer(TProgramDialog& transfer)
{
    // Set only while this transfer runs, so dialogs it opens meanwhile can record its timer state.
    current_ = &transfer;
    transferTitles << transfer.windowTitle();
    transfer.HidCtlDeviceChange();
    if (play) {
        play(transfer);
    } else {
        // Without a play function, the driver clicks start and moves the clock until an outcome
        // appears or limitMs_ passes.
        QTest::mouseClick(transfer.ProgramStart, Qt::LeftButton);
        clock_.advanceUntil([&transfer] { return transfer.engine().outcome().has_value(); }, limitMs_);
    }
    // The progress is recorded whatever the outcome, even when the limit ran out.
    transferProgress.push_back(transfer.engine().progress());
    current_ = nullptr;
    return transfer.result();
}

} // namespace lt::test
