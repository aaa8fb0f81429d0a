/*
 * Builds a fixed-size dialog with a list of the IDs 0 to 255 and two buttons that write the chosen
 * ID to the radio or read it from the radio through the shared transfer run. Writing first stores
 * the list's index in the program's customerId. The list index and the ID are the same number, so
 * reading can set the list straight from the program's value. A failure in either run is handled
 * by reportErrors and does not leave the click handler.
 */
#include "admin/TCustomIdDlg.h"

#include "admin/CustomerIdTexts.h"
#include "program/Program.h"
#include "transfer/TransferState.h"
#include "transferui/TransferRun.h"
#include "ui/FixedDialog.h"
#include "ui/ModalSeam.h"

#include <QComboBox>
#include <QFont>
#include <QPushButton>

namespace lt {

namespace {
constexpr int kClientWidth = 200;
constexpr int kClientHeight = 172;
// 256 rows, so every uint8_t value 0 to 255 has one and the index cast on write stays in range.
constexpr int kIdCount = 256;
constexpr int kListFontPixels = 32;
} // namespace

TCustomIdDlg::TCustomIdDlg(Program& program, TransferEnvironment& env, QWidget* parent)
    : QDialog(parent)
    , program_(program)
    , env_(env)
{
    setObjectName(QStringLiteral("TCustomIdDlg"));
    setWindowTitle(QStringLiteral("Dealer ID"));
    MakeFixedDialog(*this, kClientWidth, kClientHeight);

    cbID = new QComboBox(this);
    cbID->setObjectName(QStringLiteral("cbID"));
    QFont font = cbID->font();
    font.setPixelSize(kListFontPixels);
    cbID->setFont(font);
    // Item i shows the text of i, which is why currentIndex can be used as the ID.
    for (int id = 0; id < kIdCount; ++id)
        cbID->addItem(QString::number(id));
    cbID->setCurrentIndex(0);
    cbID->setGeometry(24, 20, 152, 48);

    bCustom_W = new QPushButton(CustomerIdTextOf(CustomerIdText::Write), this);
    bCustom_W->setObjectName(QStringLiteral("bCustom_W"));
    bCustom_W->setGeometry(24, 100, 64, 40);
    bCustom_R = new QPushButton(CustomerIdTextOf(CustomerIdText::Read), this);
    bCustom_R->setObjectName(QStringLiteral("bCustom_R"));
    bCustom_R->setGeometry(112, 100, 64, 40);

    // Return in the list must not start a run.
    bCustom_W->setAutoDefault(false);
    bCustom_R->setAutoDefault(false);

    connect(bCustom_W, &QPushButton::clicked, this, &TCustomIdDlg::bCustom_WClick);
    connect(bCustom_R, &QPushButton::clicked, this, &TCustomIdDlg::bCustom_RClick);
}

void TCustomIdDlg::bCustom_WClick()
{
    // The list index is the ID itself; for example, choosing "17" stores 17 before the transfer
    // sends it.
    program_.customerId = static_cast<uint8_t>(cbID->currentIndex());
    reportErrors([this] {
        RunTransfer(env_, program_, this, op::CustomerId, kDirectionWrite, TransferTitle(op::CustomerId, kDirectionWrite));
    });
}

void TCustomIdDlg::bCustom_RClick()
{
    reportErrors([this] {
        RunTransfer(env_, program_, this, op::CustomerId, kDirectionRead, TransferTitle(op::CustomerId, kDirectionRead));
    });
    // Also after a failed read: a choice not yet written gives way to the
    // program's value.
    cbID->setCurrentIndex(program_.customerId);
}

} // namespace lt
