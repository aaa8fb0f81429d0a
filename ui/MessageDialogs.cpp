/*
 * Builds three fixed-size message dialogs by hand, with one button and an optional detail text,
 * with two buttons, and with three, and wraps each in a function that fills the texts, runs it
 * modally through execModal and reads back which button closed it. Every button ends its dialog
 * with its own result code, and the labels carry object names so MessageOf and DetailOf can find
 * their texts again.
 */
#include "ui/MessageDialogs.h"

#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/FixedDialog.h"
#include "ui/ModalSeam.h"

#include <QLabel>
#include <QPushButton>

namespace lt {

namespace {

constexpr int kDetailDialogWidth = 440;
constexpr int kDetailMargin = 16;
constexpr int kDetailPixels = 13;

void makeFixed(QDialog& dialog, int width, int height)
{
    MakeFixedDialog(dialog, width, height);
    dialog.setWindowTitle(AddedText(Added::ProgramName));
}

QLabel* makeLabel(QDialog& dialog, const char* name, QRect geometry, int pixelSize)
{
    auto* label = new QLabel(&dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QDialog& dialog, const char* name, QRect geometry, int result)
{
    auto* button = new QPushButton(&dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // The lambda captures the dialog by reference; that holds because the button is the dialog's
    // child and is destroyed with it, so a click only ever reaches a dialog that still exists.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, result] { dialog.done(result); });
    return button;
}

} // namespace

TUserWarnDlg::TUserWarnDlg(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TUserWarnDlg"));
    makeFixed(*this, 235, 121);
    WarnDlgText = makeLabel(*this, "WarnDlgText", QRect(10, 20, 214, 33), 16);
    OKBtn = makeButton(*this, "OKBtn", QRect(80, 75, 75, 25), mrOK);
    // Zero-sized and hidden at once, so this dialog shows only the OK button.
    CancelBtn = makeButton(*this, "CancelBtn", QRect(0, 0, 0, 0), mrCancel);
    CancelBtn->hide();
    WarnDlgDetail = makeLabel(*this, "WarnDlgDetail", QRect(), kDetailPixels);
    WarnDlgDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WarnDlgDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WarnDlgDetail->hide();
    OKBtn->setDefault(true);
    // 2 and 3 are the language types AppLang uses for Simplified and Traditional Chinese; any
    // other value, English included, gets "OK".
    switch (AppLang().langType()) {
    case 2: OKBtn->setText(QStringLiteral("确认")); break;
    case 3: OKBtn->setText(QStringLiteral("確認")); break;
    default: OKBtn->setText(QStringLiteral("OK")); break;
    }
}

void TUserWarnDlg::setMessage(const QString& text) { WarnDlgText->setText(text); }

// Empty text hides the detail and returns at once, leaving any layout a previous call made in
// place. Otherwise the dialog widens to 440 pixels: with the message at top 20 and height 33, Qt's
// bottom() is 52, the detail starts at 60, and a detail 40 pixels high puts the 25-pixel button at
// 116 and makes the dialog 157 high.
void TUserWarnDlg::setDetail(const QString& text)
{
    WarnDlgDetail->setText(text);
    WarnDlgDetail->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    const int width = kDetailDialogWidth - 2 * kDetailMargin;
    const QRect message = WarnDlgText->geometry();
    WarnDlgText->setGeometry(kDetailMargin, message.top(), width, message.height());
    const int detailTop = message.bottom() + kDetailMargin / 2;
    // heightForWidth gives a useful height because the label wraps words, so the detail grows
    // downward to fit its text at the fixed width.
    const int detailHeight = WarnDlgDetail->heightForWidth(width);
    WarnDlgDetail->setGeometry(kDetailMargin, detailTop, width, detailHeight);
    const QSize button = OKBtn->size();
    const int buttonTop = detailTop + detailHeight + kDetailMargin;
    OKBtn->move((kDetailDialogWidth - button.width()) / 2, buttonTop);
    MakeFixedDialog(*this, kDetailDialogWidth, buttonTop + button.height() + kDetailMargin);
}

TMyWarnDlg_2::TMyWarnDlg_2(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TMyWarnDlg_2"));
    makeFixed(*this, 273, 135);
    Label1 = makeLabel(*this, "Label1", QRect(4, 20, 265, 40), 16);
    OKBtn = makeButton(*this, "OKBtn", QRect(50, 90, 75, 25), mrOK);
    CancelBtn = makeButton(*this, "CancelBtn", QRect(148, 90, 75, 25), mrCancel);
    OKBtn->setDefault(true);
}

void TMyWarnDlg_2::setMessage(const QString& text) { Label1->setText(text); }

void TMyWarnDlg_2::setCaptions(const QString& ok, const QString& cancel)
{
    OKBtn->setText(ok);
    CancelBtn->setText(cancel);
}

TMyWarnDlg_3::TMyWarnDlg_3(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TMyWarnDlg_3"));
    makeFixed(*this, 282, 118);
    Label1 = makeLabel(*this, "Label1", QRect(0, 16, 290, 40), 13);
    OKBtn = makeButton(*this, "OKBtn", QRect(14, 76, 75, 25), mrOK);
    NoBtn = makeButton(*this, "NoBtn", QRect(103, 76, 75, 25), mrNo);
    CancelBtn = makeButton(*this, "CancelBtn", QRect(192, 76, 75, 25), mrCancel);
    OKBtn->setDefault(true);
}

void TMyWarnDlg_3::setMessage(const QString& text) { Label1->setText(text); }

void TMyWarnDlg_3::setCaptions(const QString& yes, const QString& no, const QString& cancel)
{
    OKBtn->setText(yes);
    NoBtn->setText(no);
    CancelBtn->setText(cancel);
}

void ShowUserWarning(QWidget* owner, const QString& message)
{
    TUserWarnDlg dialog(owner);
    dialog.setMessage(message);
    execModal(dialog);
}

bool ConfirmOkCancel(QWidget* owner, const QString& message, const QString& ok, const QString& cancel)
{
    TMyWarnDlg_2 dialog(owner);
    dialog.setMessage(message);
    dialog.setCaptions(ok, cancel);
    return execModal(dialog) == mrOK;
}

int AskYesNoCancel(QWidget* owner, const QString& message, const QString& yes, const QString& no,
                   const QString& cancel)
{
    TMyWarnDlg_3 dialog(owner);
    dialog.setMessage(message);
    dialog.setCaptions(yes, no, cancel);
    const int result = execModal(dialog);
    // Any result other than OK or No is reported as mrCancel, so callers only ever see these three
    // values.
    return result == mrOK || result == mrNo ? result : mrCancel;
}

// Looks for the message label under the names the dialogs give it, WarnDlgText first, then Label1;
// a dialog with neither gives an empty string.
QString MessageOf(const QDialog& dialog)
{
    for (const char* name : {"WarnDlgText", "Label1"})
        if (const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
    return {};
}

QString DetailOf(const QDialog& dialog)
{
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("WarnDlgDetail"));
    return label ? label->text() : QString();
}

} // namespace lt
