#include "app/MainWindow.h"
#include "codeplug/PasswordRecord.h"
#include "codeplug/TextEntryRules.h"
#include "program/Program.h"
#include "support/RadioRig.h"
#include "support/TransferDialogDriver.h"
#include "transfer/TransferEnvironment.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/MessageDialogs.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace lt::test {
namespace {

// The main window's Write against an in-process radio holding the sample
// codeplug and no password.
class WritePassword : public ::testing::Test, protected RadioRig {
protected:
    void SetUp() override
    {
        AppLang().fSetLangType(1);
        loadSampleCodeplug();
    }
    void TearDown() override { AppLang().fSetDetectType(); }

    // The codeplug asks, as a file from another desk may, for the password
    // to be written with it.
    void askForPassword(const QByteArray& password)
    {
        program.model.set(cp::WriteWithNewPD, 1);
        // The bytes as a file holds them, all 13 of the field when it is full.
        const auto field = program.model.block().begin() + cp::NewPassword.offset;
        std::fill(field, field + cp::NewPassword.width, uint8_t{0});
        std::copy(password.cbegin(), password.cend(), field);
    }

    void write() { window.findChild<QAction*>(QStringLiteral("MenuEdit_Write"))->trigger(); }

    DecodedPassword radioPassword() const
    {
        return DecodePasswordRecord(std::span<const uint8_t, kPasswordRecordSize>(emulator.memory.data() + kPasswordRecordAddress, kPasswordRecordSize));
    }

    ProgramTransferEnvironment installed{env};
    TForm1 window{program, QString()};
    TransferDialogDriver user{clock};
};

struct PasswordCase {
    const char* name;
    QByteArray password;
    QString question; // empty: the password is refused
};

class WritePasswordCases : public WritePassword, public ::testing::WithParamInterface<PasswordCase> {};

// Every password a codeplug may carry: the question names what the radio
// would ask for from now on, No (the answer Return gives) writes nothing, Yes
// writes it; one nobody could type is refused outright.
TEST_P(WritePasswordCases, TheWriteAsksNamingThePasswordOrRefusesIt)
{
    const PasswordCase& c = GetParam();
    askForPassword(c.password);
    const std::array<uint8_t, RadioEmulator::kMemorySize> before = emulator.memory;

    // Return on the question.
    QString shownText;
    user.then(QStringLiteral("TSizedMessageDlg"), [&](QDialog& dialog) {
        shownText = MessageOf(dialog);
        if (!c.question.isEmpty()) {
            EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->isDefault());
            EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->isDefault());
        }
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        return dialog.result();
    });
    write();
    EXPECT_TRUE(user.transferTitles.isEmpty()) << "nothing reaches the radio";
    EXPECT_EQ(emulator.memory, before);
    EXPECT_EQ(emulator.blocksHandled(), 0);

    if (c.question.isEmpty()) {
        EXPECT_TRUE(shownText.startsWith(AddedText(Added::UntypeablePassword).section(QLatin1Char('%'), 0, 0))) << shownText.toStdString();
        EXPECT_TRUE(shownText.contains(QuotedStoredText(c.password))) << shownText.toStdString();
        return;
    }
    EXPECT_EQ(shownText.toStdString(), c.question.toStdString());

    // Yes.
    user.answer(QStringLiteral("TSizedMessageDlg"), mrOK);
    write();
    ASSERT_EQ(user.transferTitles.size(), 1);
    const DecodedPassword set = radioPassword();
    if (c.password.isEmpty()) {
        EXPECT_EQ(set.result, PasswordDecode::NoPassword);
    } else {
        EXPECT_EQ(set.result, PasswordDecode::Ok);
        EXPECT_EQ(set.password, c.password);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WritePasswordCases,
    ::testing::Values(
        PasswordCase{"Digits", "1234", QStringLiteral("This write also changes the radio's password to \"1234\". Change it?")},
        PasswordCase{"Chinese", QByteArray("\xC3\xDC\xC2\xEB"),
                     QStringLiteral("This write also changes the radio's password to \"密码\". Change it?")},
        PasswordCase{"TwelveCharacters", "abcdefghijkl",
                     QStringLiteral("This write also changes the radio's password to \"abcdefghijkl\". Change it?")},
        PasswordCase{"Empty", "",
                     QStringLiteral("This write also removes the radio's password, so that anyone can read and write the radio. Remove it?")},
        PasswordCase{"ControlBytes", QByteArray("\x01\x02\x03"), {}},
        PasswordCase{"NoGbk", QByteArray("\xFF\xFE"), {}},
        PasswordCase{"LoneLeadByte", QByteArray("12\x81"), {}},
        PasswordCase{"Delete", QByteArray("ab\x7F"), {}},
        PasswordCase{"ThirteenBytes", "abcdefghijklm", {}}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

TEST_F(WritePassword, AWriteWithoutTheFlagAsksNothingAndKeepsTheRadiosPassword)
{
    emulator.setPassword("77");
    program.model.setText(cp::EnteredPassword, "77");
    program.model.setText(cp::NewPassword, "1234");
    write();
    EXPECT_EQ(user.count(QStringLiteral("TSizedMessageDlg")), 0);
    ASSERT_EQ(user.transferTitles.size(), 1);
    EXPECT_EQ(user.messages().last(), QStringLiteral("SUCCESS"));
    EXPECT_EQ(radioPassword().password, QByteArray("77"));
}

// The question is in the interface language and names the password there too.
TEST_F(WritePassword, TheQuestionIsInTheInterfaceLanguage)
{
    askForPassword("1234");
    for (const int language : {1, 2, 3}) {
        AppLang().fSetLangType(language);
        window.FullRefresh();
        user.answer(QStringLiteral("TSizedMessageDlg"), mrCancel);
        write();
        EXPECT_EQ(user.shown.back().message.toStdString(), AddedText(Added::ChangePasswordQuestion).arg(QStringLiteral("1234")).toStdString());
    }
    EXPECT_TRUE(user.transferTitles.isEmpty());
}

} // namespace
} // namespace lt::test
