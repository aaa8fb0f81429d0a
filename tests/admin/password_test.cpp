/*
 * Checks the two radio password dialogs against an emulated radio that demands "1234".
 * TSetPasswordDlg keeps the typed text as EnteredPassword only on OK. TNewPasswordDlg keeps a
 * matching pair as NewPassword, and its bWrite sends a password record that lands at offset 0xC000
 * of the emulator memory. A write succeeds only when EnteredPassword matches the password the
 * radio holds at that moment, so the tests call enter before clicking bWrite and check the record
 * with radioRecord afterwards.
 */
#include "support/AdminRig.h"

#include "admin/TNewPasswordDlg.h"
#include "admin/TSetPasswordDlg.h"
#include "codeplug/PasswordRecord.h"
#include "codeplug/TextEntryRules.h"
#include "transfer/TransferState.h"
#include "transferui/TProgramDialog.h"
#include "transferui/TransferRun.h"
#include "ui/AppLang.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// Fixture giving each test its own AdminRig and a protected radio; the helpers drive the dialogs
// through their child widgets, looked up by object name.
class RadioPassword : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected dialog texts in DialogTextsAndEntries are the strings shown under this
        // language type; TearDown calls fSetDetectType so the setting does not carry into other
        // tests.
        AppLang().fSetLangType(1);
        // Every write in these tests must first present this password through enter, or the radio
        // answers "Password Error".
        rig.emulator.setPassword("1234");
    }
    void TearDown() override { AppLang().fSetDetectType(); }

    // A fresh dialog is built per call, so nothing typed earlier is still in the field; ASSERT_EQ
    // here aborts only this helper, not the calling test.
    void enter(const QString& password)
    {
        TSetPasswordDlg dialog(rig.program);
        QTest::keyClicks(dialog.findChild<QLineEdit*>("eInput"), password);
        QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), mrOK);
    }

    // Types into both fields but presses no button, leaving the caller to choose between bWrite
    // and OKBtn.
    static void fill(TNewPasswordDlg& dialog, const QString& first, const QString& second)
    {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("eInput"), first);
        QTest::keyClicks(dialog.findChild<QLineEdit*>("eSureInput"), second);
    }

    // Copies record.size() bytes from offset 0xC000 of the emulator memory, giving a value that
    // can be compared before and after a write or passed to DecodePasswordRecord.
    PasswordRecord radioRecord() const
    {
        PasswordRecord record;
        std::copy_n(rig.emulator.memory.begin() + 0xC000, record.size(), record.begin());
        return record;
    }

    AdminRig rig;
};

TEST_F(RadioPassword, DialogTextsAndEntries)
{
    TSetPasswordDlg enterDialog(rig.program);
    EXPECT_EQ(enterDialog.windowTitle(), "Password");
    EXPECT_EQ(enterDialog.findChild<QLabel*>("sPassword")->text(), "Input Password");
    EXPECT_EQ(enterDialog.findChild<QPushButton*>("OKBtn")->text(), "Ok");
    EXPECT_EQ(enterDialog.findChild<QPushButton*>("CancelBtn")->text(), "Cancel");

    TNewPasswordDlg newDialog(rig.program, rig.env);
    EXPECT_EQ(newDialog.windowTitle(), "New Password");
    EXPECT_EQ(newDialog.findChild<QLabel*>("sInput")->text(), "New Password");
    EXPECT_EQ(newDialog.findChild<QLabel*>("sSureInput")->text(), "New Password Sure");
    EXPECT_EQ(newDialog.findChild<QPushButton*>("bWrite")->text(), "Write");
    EXPECT_EQ(newDialog.findChild<QCheckBox*>("cbWriteWithNewPD")->text(), "Write data to radio with new password");

    // The same limits hold for all three entries: password echo, 16-point font, empty at the
    // start, and a 12-character cap, so typing 16 letters keeps "abcdefghijkl".
    for (QLineEdit* edit : {enterDialog.eInput, newDialog.eInput, newDialog.eSureInput}) {
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(edit->maxLength(), 12);
        EXPECT_EQ(edit->font().pointSize(), 16);
        EXPECT_TRUE(edit->text().isEmpty());
        QTest::keyClicks(edit, "abcdefghijklmnop");
        EXPECT_EQ(edit->text(), "abcdefghijkl");
    }
}

// Types characters one key press each, as an input method delivers them.
void typeKeys(QLineEdit* edit, const QString& text)
{
    // A character outside the 16-bit range is a surrogate pair in QString, so width is 2 and both
    // halves go out as one key event; for "a😀" that gives two events, not three.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString key = text.mid(i, width);
        // Skips the low surrogate just sent, so the loop's ++i lands on the next character.
        i += width - 1;
        // Key code 0 with only the text lets the line edit take the characters as typed text
        // rather than as a named key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(edit, &release);
    }
}

// The limit counts GBK bytes, not characters: ASCII takes one byte and these CJK characters two.
// Twelve CJK characters keep six (12 bytes), and "a" plus six keeps "a" and five, because the
// sixth would make 13. In the last case 한 and 😀 are dropped while € is kept, as the kept column
// shows.
TEST_F(RadioPassword, EntriesHoldTwelveGbkBytesAndWhatIsStoredIsWhatWasTyped)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"abcdefghijklmn", "abcdefghijkl"},
        {"一二三四五六七八九十百千", "一二三四五六"},
        {"a一二三四五六", "a一二三四五"},
        {"ab한c😀d€", "abcd€"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString kept = QString::fromUtf8(c.kept);
        {
            TSetPasswordDlg dialog(rig.program);
            typeKeys(dialog.eInput, QString::fromUtf8(c.typed));
            EXPECT_EQ(dialog.eInput->text(), kept);
            dialog.OKBtn->click();
        }
        // The model holds the password as GBK bytes, so the comparison is against ToGbk of the
        // kept text, not the QString.
        EXPECT_EQ(rig.program.model.text(cp::EnteredPassword), ToGbk(kept));

        ScriptedUser user(rig.clock);
        TNewPasswordDlg dialog(rig.program, rig.env);
        typeKeys(dialog.eInput, QString::fromUtf8(c.typed));
        typeKeys(dialog.eSureInput, QString::fromUtf8(c.typed));
        dialog.OKBtn->click();
        // Matching entries confirmed with OK produce the single message "OK".
        EXPECT_EQ(user.messages(), QStringList{"OK"});
        EXPECT_EQ(rig.program.model.text(cp::NewPassword), ToGbk(kept));
    }
}

TEST_F(RadioPassword, EnteredPasswordChangesOnlyWithOk)
{
    enter("9999");
    EXPECT_EQ(rig.program.model.text(cp::EnteredPassword), "9999");
    {
        TSetPasswordDlg dialog(rig.program);
        QTest::keyClicks(dialog.eInput, "5555");
        QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), mrCancel);
    }
    EXPECT_EQ(rig.program.model.text(cp::EnteredPassword), "9999");
    // An empty entry confirmed with OK is taken too and clears EnteredPassword.
    enter("");
    EXPECT_EQ(rig.program.model.text(cp::EnteredPassword), "");
}

TEST_F(RadioPassword, ProtectedRadioTakesANewPasswordOnlyAfterTheCurrentOne)
{
    ScriptedUser user(rig.clock);
    const PasswordRecord original = radioRecord();
    TNewPasswordDlg dialog(rig.program, rig.env);
    // Counts finished signals; the zero at the end shows that none of the four bWrite clicks
    // closes the dialog.
    QSignalSpy closed(&dialog, &QDialog::finished);
    fill(dialog, "5678", "5678");

    // With the wrong current password the radio record stays as it was, yet the dialog has already
    // stored "5678" as NewPassword.
    enter("9999");
    dialog.bWrite->click();
    EXPECT_EQ(user.messages(), QStringList{"Password Error"});
    EXPECT_EQ(radioRecord(), original);
    EXPECT_EQ(rig.program.model.text(cp::NewPassword), "5678");

    enter("1234");
    dialog.bWrite->click();
    EXPECT_EQ(user.messages().last(), "SUCCESS");
    const DecodedPassword written = DecodePasswordRecord(radioRecord());
    EXPECT_EQ(written.result, PasswordDecode::Ok);
    EXPECT_EQ(written.password, "5678");

    // The old password no longer passes; the new one does.
    dialog.bWrite->click();
    EXPECT_EQ(user.messages().last(), "Password Error");
    enter("5678");
    dialog.bWrite->click();
    EXPECT_EQ(user.messages().last(), "SUCCESS");
    // Each of the four bWrite clicks reaches a TProgramDialog, the two refused ones included, so
    // the password is checked during the transfer rather than before it starts.
    EXPECT_EQ(user.count("TProgramDialog"), 4);
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(RadioPassword, EmptyNewPasswordRemovesTheProtection)
{
    ScriptedUser user(rig.clock);
    enter("1234");
    TNewPasswordDlg dialog(rig.program, rig.env);
    // OK with both fields untouched counts as a match: "OK" is shown and NewPassword becomes
    // empty.
    dialog.OKBtn->click();
    EXPECT_EQ(user.messages(), QStringList{"OK"});
    EXPECT_EQ(dialog.result(), mrOK);
    EXPECT_EQ(rig.program.model.text(cp::NewPassword), "");

    // A second dialog writes the empty NewPassword. The record then starts with a zero byte, and
    // CheckPasswordRecord accepts any text against it.
    TNewPasswordDlg writer(rig.program, rig.env);
    writer.bWrite->click();
    EXPECT_EQ(user.messages().last(), "SUCCESS");
    EXPECT_EQ(radioRecord()[0], 0);
    EXPECT_TRUE(CheckPasswordRecord(radioRecord(), "anything"));
}

TEST_F(RadioPassword, MismatchedEntriesChangeNothing)
{
    ScriptedUser user(rig.clock);
    rig.program.model.setText(cp::NewPassword, "kept");
    const struct {
        const char* first;
        const char* second;
    } cases[] = {{"12", "13"}, {"12", "123"}, {"", "1"}, {"abc", "ABC"}};
    for (const auto& c : cases) {
        TNewPasswordDlg dialog(rig.program, rig.env);
        fill(dialog, c.first, c.second);
        dialog.bWrite->click();
        // Both buttons report the mismatch, so four cases give eight messages. OK still closes
        // with mrOK, while NewPassword keeps "kept" and no report reaches the backend.
        dialog.OKBtn->click();
        EXPECT_EQ(dialog.result(), mrOK);
    }
    EXPECT_EQ(user.messages(), QStringList(8, "Password not match"));
    EXPECT_EQ(user.count("TProgramDialog"), 0);
    EXPECT_EQ(rig.program.model.text(cp::NewPassword), "kept");
    EXPECT_TRUE(rig.backend.writtenReports.empty());
}

TEST_F(RadioPassword, WriteWithNewPasswordAddsTheRecordToACodeplugWrite)
{
    ScriptedUser user(rig.clock);
    enter("1234");
    {
        TNewPasswordDlg dialog(rig.program, rig.env);
        EXPECT_FALSE(dialog.cbWriteWithNewPD->isChecked());
        fill(dialog, "4321", "4321");
        // OK is pressed before the box is checked, so "4321" is already stored as NewPassword when
        // the box changes.
        dialog.OKBtn->click();
        dialog.cbWriteWithNewPD->setChecked(true);
        // The box takes effect when it loses the focus, also on the way to Cancel.
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(dialog.cbWriteWithNewPD, &out);
        // Cancel does not undo the box: its FocusOut has already written WriteWithNewPD into the
        // model.
        dialog.CancelBtn->click();
    }
    EXPECT_EQ(rig.program.model.get(cp::WriteWithNewPD), 1u);
    {
        TNewPasswordDlg dialog(rig.program, rig.env);
        // A new dialog reads its check box state from the model.
        EXPECT_TRUE(dialog.cbWriteWithNewPD->isChecked());
    }

    rig.program.model.SetChannelUsed(1, true);
    rig.program.model.channel(1).setRxFreq(145000000);
    // A full codeplug write with nullptr as the third argument; it must succeed for the scan of
    // sent messages to mean anything.
    ASSERT_TRUE(RunTransfer(rig.env, rig.program, nullptr, op::Codeplug, kDirectionWrite, QString()));
    bool passwordBlock = false;
    for (const QByteArray& m : rig.sentMessages())
        passwordBlock = passwordBlock || m.startsWith(QByteArray("W\xC0\x00\x10", 4));
    EXPECT_TRUE(passwordBlock);
    EXPECT_EQ(DecodePasswordRecord(radioRecord()).password, "4321");
}

} // namespace
} // namespace lt::test
