/*
 * Watches the window's history signal. While the codeplug has unsaved changes, a one-shot delay
 * schedules a write of the model to this run's recovery path. Once it has none, the pending write
 * is dropped and the file is removed. At start, offerRestore reads a file still left there back
 * into the model.
 */
#include "app/RecoveryKeeper.h"

#include "app/MainWindow.h"
#include "hid/TransferClock.h"
#include "program/Program.h"
#include "program/RecoveryCopy.h"
#include "ui/SizedMessageDialog.h"
#include "ui/ModalSeam.h"
#include "ui/AddedTexts.h"

#include <QDir>

namespace lt {

// The window owns this object as its QObject parent. path_ is taken from the slot, not from the
// argument, so slot_ must be declared before path_ for it to exist when path_ is initialized.
RecoveryKeeper::RecoveryKeeper(TForm1& window, TransferClock& clock, QString path)
    : QObject(&window)
    , window_(window)
    , timer_(clock.createTimer())
    , slot_(std::make_unique<RecoverySlot>(path))
    , path_(slot_->path())
{
    timer_->onTimeout = [this] { keepCopy(); };
    connect(&window_, &TForm1::historyChanged, this, &RecoveryKeeper::historyChanged);
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::historyChanged()
{
    if (!window_.program().history.isModified()) {
        timer_->stop();
        RemoveRecoveryCopy(path_);
        return;
    }
    // A running timer is not restarted, so further edits do not postpone the write: with a change
    // at 0 s and more at 1 s and 2 s, the copy is written at 3 s.
    if (!timer_->isActive())
        timer_->start(kDelayMs);
}

void RecoveryKeeper::keepCopy()
{
    timer_->stop();
    // The state is read again when the timer fires; an unmodified codeplug writes nothing.
    if (!window_.program().history.isModified())
        return;
    const QString error = WriteRecoveryCopy(path_, window_.program().model);
    // Said once: a message every few seconds would stop the user working.
    if (!error.isEmpty() && !failureShown_) {
        failureShown_ = true;
        showErrorReport(QStringLiteral("Cannot keep a recovery copy in %1: %2").arg(QDir::toNativeSeparators(path_), error));
    }
}

void RecoveryKeeper::offerRestore()
{
    const std::optional<QDateTime> kept = RecoveryCopyTime(path_);
    // Without a kept copy, nothing is asked.
    if (!kept)
        return;
    const QString when = kept->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!AskSizedOkCancel(&window_, AddedText(Added::RecoveryOffer).arg(when), AddedText(Added::Restore),
                         AddedText(Added::Discard))) {
        RemoveRecoveryCopy(path_);
        return;
    }
    // Cancelling here returns without removing the file, so the copy stays on disk.
    if (!window_.MaySetCodeplugAside())
        return;
    Program& program = window_.program();
    // An unreadable copy is removed, so it is not offered again at the next start.
    if (!ReadRecoveryCopy(path_, program.model)) {
        RemoveRecoveryCopy(path_);
        ShowSizedMessage(&window_, AddedText(Added::RecoveryUnreadable));
        return;
    }
    window_.FullRefresh();
    // Restored but not saved: the clean state stays the one the program
    // started with, so the codeplug shows as changed and the copy is kept.
    program.history.absorb();
}

void RecoveryKeeper::discard()
{
    timer_->stop();
    RemoveRecoveryCopy(path_);
}

} // namespace lt
