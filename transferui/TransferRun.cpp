/*
 * Chooses the transfer dialog's title for an operation and runs one transfer. RunTransfer records
 * the operation and direction in the shared state, creates the operation's routine, shows the
 * transfer dialog modally and reports whether the run succeeded.
 */
#include "transferui/TransferRun.h"

#include "transfer/TransferEnvironment.h"
#include "transferui/TProgramDialog.h"
#include "transferui/UpdateTexts.h"
#include "ui/AppLang.h"
#include "ui/ModalSeam.h"

#include <stdexcept>

namespace lt {

namespace {
constexpr int kTitleRead = 247;
constexpr int kTitleWrite = 248;
} // namespace

QString TransferTitle(int32_t operation, int32_t direction)
{
    switch (operation) {
    case op::Codeplug:
    case op::Calibration:
    case op::RfChipStatus:
    case op::WriteAll:
        // Codeplug, calibration, RF chip status and write-all share one read title and one write
        // title, chosen by direction.
        return MainText(direction == kDirectionRead ? kTitleRead : kTitleWrite);
    case op::DataDownload:
    case op::FirmwareUpdate:
        return UpdateTextOf(UpdateText::Download);
    // Any other operation gets an empty title.
    default:
        return {};
    }
}

bool RunTransfer(TransferEnvironment& env, Program& program, QWidget* owner, int32_t operation, int32_t direction,
                 const QString& title)
{
    // The state is set before the dialog and its engine exist, because the engine reads
    // state.direction while judging replies.
    env.state.TransferOperation = operation;
    env.state.direction = direction;
    const std::unique_ptr<OperationRoutine> routine = env.operations.create(operation, direction);
    // An operation with no routine is a programming error, and it surfaces as an exception before
    // any dialog opens.
    if (!routine)
        throw std::logic_error("no routine for transfer operation " + std::to_string(operation));
    TProgramDialog dialog(env, program, *routine, owner);
    dialog.setWindowTitle(title);
    execModal(dialog);
    return dialog.succeeded();
}

} // namespace lt
