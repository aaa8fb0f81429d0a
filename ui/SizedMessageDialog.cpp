/*
 * Builds a fixed-size message dialog: a word-wrapped label over one or two centred buttons, fixed
 * at the size its finished layout asks for. Three helpers create it on the stack, run it through
 * execModal and turn the result into a value. OK accepts and Cancel rejects, so only mrOK counts
 * as agreement, and Cancel, Escape and the close box all count as a refusal.
 */
#include "ui/SizedMessageDialog.h"

#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/FixedDialog.h"
#include "ui/ModalSeam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lt {

namespace {

// The label wraps at this width, so a long message makes the dialog taller rather than wider.
constexpr int kWidestMessage = 520;
constexpr int kFontPixels = 14;
constexpr int kButtonWidth = 75;

} // namespace

TSizedMessageDlg::TSizedMessageDlg(QWidget* owner, const QString& message, const QString& ok, const QString& cancel)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TSizedMessageDlg"));
    setWindowTitle(AddedText(Added::ProgramName));
    Label1 = new QLabel(message, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // A list (a heading, then a line per item) reads down its left edge.
    Label1->setAlignment(message.contains(QLatin1Char('\n')) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setMaximumWidth(kWidestMessage);
    QFont font = Label1->font();
    font.setPixelSize(kFontPixels);
    Label1->setFont(font);

    OKBtn = new QPushButton(ok, this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(cancel, this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // A hidden button takes no room in the layout, so OK alone stays centred between the
    // stretches. Escape still rejects the dialog.
    CancelBtn->setVisible(!cancel.isEmpty());
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {OKBtn, CancelBtn}) {
        button->setMinimumWidth(kButtonWidth);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    // The size hint is read only after the label and buttons are laid out, so it already includes
    // every wrapped line of the message. It then becomes the dialog's fixed width and height.
    const QSize size = sizeHint();
    MakeFixedDialog(*this, size.width(), size.height());
}

void ShowSizedMessage(QWidget* owner, const QString& message)
{
    TSizedMessageDlg dialog(owner, message, MainText(153));
    execModal(dialog);
}

bool AskSizedOkCancel(QWidget* owner, const QString& message, const QString& ok, const QString& cancel)
{
    TSizedMessageDlg dialog(owner, message, ok, cancel);
    return execModal(dialog) == mrOK;
}

bool AskSizedDefaultNo(QWidget* owner, const QString& message, const QString& yes, const QString& no)
{
    TSizedMessageDlg dialog(owner, message, yes, no);
    // Both flags are cleared on OK, because an auto-default button that has focus would otherwise
    // take Return. Focus and the default move to the no button, so Return declines.
    dialog.OKBtn->setDefault(false);
    dialog.OKBtn->setAutoDefault(false);
    dialog.CancelBtn->setDefault(true);
    dialog.CancelBtn->setFocus();
    return execModal(dialog) == mrOK;
}

} // namespace lt
