/*
 * Drives the channel page's batch-fill dialog with real clicks and keystrokes and checks what it
 * writes into the Program's channel model and the page's grid. Each fixture test clicks the page's
 * bChBatchSet button inside runBatch. Its ModalHandlers dialog hook receives the dialog, shows and
 * activates it, runs the test's fill lambda and returns the dialog's result. Afterwards the checks
 * read the model, cellText and a QSignalSpy on fullRefreshRequested. The last test goes through
 * the main window and presses OK in code rather than with the mouse.
 */
#include "channel_page_fixture.h"

#include "app/MainWindow.h"
#include "codeplug/ToneTables.h"
#include "editor/ChBatchSetDialog.h"
#include "ui/AddedTexts.h"
#include "ui/ModalSeam.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

using namespace lt;

namespace {

// Runs the batch button of a channel page; `fill` works the dialog as the
// user would, on screen as the only window, and the dialog's own buttons
// close it.
class BatchDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets the English interface before the page is built, so the label, button and list texts
        // checked below come out as "Step(MHz)", "Cancel", "Off" and the like.
        AppLang().SetInterfaceLanguage(0);
        page = std::make_unique<ChannelPage>(program, nullptr);
        page->refreshGrid();
    }

    void runBatch(const std::function<void(QDialog&)>& fill)
    {
        ModalHandlers handlers;
        // The hook is called from within the click() below, while fill is still in scope.
        handlers.dialog = [&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            // QTest key events go to the focused widget of the active window, so the dialog has to
            // be active before fill types into it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            fill(dialog);
            // The page receives this as the dialog's outcome. Fill's OK or Cancel click sets it,
            // and it stays Rejected while neither has closed the dialog.
            return dialog.result();
        };
        ModalHandlersGuard guard(std::move(handlers));
        page->findChild<QPushButton*>(QStringLiteral("bChBatchSet"))->click();
    }

    template <typename T>
    static T* child(QDialog& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        // A missing widget is reported with its object name, and the null pointer is still
        // returned to the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Select-all and Backspace empty the edit first. The text then goes in one key at a time, so
    // per-keystroke filtering acts as it would for a user: "4x38." loses the x.
    static void retype(QLineEdit* edit, const char* text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    static void clickOk(QDialog& dialog) { QTest::mouseClick(child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton); }

    Program program;
    std::unique_ptr<ChannelPage> page;

};

} // namespace

// Pressing OK on the untouched dialog fills channel 1 alone with 136 MHz both ways and no decode
// tone, and keeps the name already stored there.
TEST_F(BatchDialogTest, TheInitialValuesFillChannelOne)
{
    QSignalSpy refresh(page.get(), &ChannelPage::fullRefreshRequested);
    program.model.channel(1).setChName(QByteArrayLiteral("ONE"));
    runBatch([&](QDialog& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "eChBatchFreqRx")->text(), QStringLiteral("136.00000"));
        EXPECT_EQ(child<QLineEdit>(dialog, "eChBatchFreqTx")->text(), QStringLiteral("136.00000"));
        EXPECT_EQ(child<QLineEdit>(dialog, "eStep")->text(), QStringLiteral("0"));
        EXPECT_EQ(child<QComboBox>(dialog, "cbChBatchSubDe")->currentText(), QStringLiteral("Off"));
        EXPECT_EQ(child<QComboBox>(dialog, "cbChBatchSubDe")->count(), 261);
        EXPECT_EQ(child<QComboBox>(dialog, "cbChBatchPower")->currentText(), QStringLiteral("High"));
        EXPECT_EQ(child<QComboBox>(dialog, "cbChBatchBandwidth")->currentText(), QStringLiteral("Wide"));
        EXPECT_EQ(child<QComboBox>(dialog, "cbChBatchSCN")->currentText(), QStringLiteral("ADD"));
        EXPECT_EQ(child<QComboBox>(dialog, "cbChBatchBUS")->currentText(), QStringLiteral("OFF"));
        EXPECT_EQ(child<QComboBox>(dialog, "cbEndCh")->count(), 240);
        EXPECT_EQ(child<QLabel>(dialog, "sStep")->text(), QStringLiteral("Step(MHz)"));
        EXPECT_EQ(child<QPushButton>(dialog, "CancelBtn")->text(), QStringLiteral("Cancel"));
        clickOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    // One accepted fill asks for exactly one full refresh.
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(program.model.UsedChannelCount(), 1);
    const ChannelRecord channel = program.model.channel(1);
    EXPECT_EQ(channel.RxFreq(), 136000000u);
    EXPECT_EQ(channel.TxFreq(), 136000000u);
    EXPECT_EQ(channel.RxToneCode(), kToneCodeNone);
    EXPECT_EQ(channel.option(), 0xB0);
    EXPECT_EQ(channel.ChName(), QByteArrayLiteral("ONE"));
    EXPECT_EQ(page->cellText(1, 1), QStringLiteral("136.00000"));
}

// Index 9 of cbEndCh is channel 10. Channel n gets 438 MHz plus (n - 1) steps of 12.5 kHz, so
// channel 3 shows 438.02500, which the arg call builds from 2 * 1250 padded to five digits.
TEST_F(BatchDialogTest, ARangeWithAStepFillsEveryChannel)
{
    runBatch([&](QDialog& dialog) {
        retype(child<QLineEdit>(dialog, "eChBatchFreqRx"), "438.00000");
        retype(child<QLineEdit>(dialog, "eChBatchFreqTx"), "438.00000");
        retype(child<QLineEdit>(dialog, "eStep"), "0.0125");
        child<QComboBox>(dialog, "cbEndCh")->setCurrentIndex(9);
        // Moving focus off eStep commits it, and the committed step is then shown with five
        // decimals.
        child<QComboBox>(dialog, "cbEndCh")->setFocus();
        EXPECT_EQ(child<QLineEdit>(dialog, "eStep")->text(), QStringLiteral("0.01250"));
        clickOk(dialog);
    });
    for (int n = 1; n <= 10; ++n) {
        const QString expected = QStringLiteral("438.%1").arg((n - 1) * 1250, 5, 10, QLatin1Char('0'));
        EXPECT_EQ(page->cellText(1, n), expected) << n;
        EXPECT_EQ(page->cellText(2, n), expected) << n;
    }
    EXPECT_FALSE(program.model.IsChannelUsed(11));
}

// A step of 12 is set back to 0 when left. With 0.5 MHz from 173 over five channels the values run
// 173, 173.5 and 174. The next value, 174.5, lies in the gap, so the fill jumps to 400 and goes on
// to 400.5.
TEST_F(BatchDialogTest, TheBandGapIsSkippedAndALargeStepIsZero)
{
    runBatch([&](QDialog& dialog) {
        QLineEdit* step = child<QLineEdit>(dialog, "eStep");
        retype(step, "12");
        child<QComboBox>(dialog, "cbEndCh")->setFocus();
        EXPECT_EQ(step->text(), QStringLiteral("0"));
        retype(step, "0.5");
        retype(child<QLineEdit>(dialog, "eChBatchFreqRx"), "173");
        child<QComboBox>(dialog, "cbEndCh")->setCurrentIndex(4);
        clickOk(dialog);
    });
    const QStringList expected = {"173.00000", "173.50000", "174.00000", "400.00000", "400.50000"};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(page->cellText(1, n), expected[n - 1]) << n;
}

// Start channel 5 comes after end channel 3. OK still closes the dialog but writes no channel and
// asks for no refresh.
TEST_F(BatchDialogTest, StartAfterEndChangesNothing)
{
    QSignalSpy refresh(page.get(), &ChannelPage::fullRefreshRequested);
    runBatch([&](QDialog& dialog) {
        child<QComboBox>(dialog, "cbStartCh")->setCurrentIndex(4);
        child<QComboBox>(dialog, "cbEndCh")->setCurrentIndex(2);
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_FALSE(program.model.AnyChannelUsed());
}

TEST_F(BatchDialogTest, CancelChangesNothing)
{
    QSignalSpy refresh(page.get(), &ChannelPage::fullRefreshRequested);
    runBatch([&](QDialog& dialog) {
        retype(child<QLineEdit>(dialog, "eChBatchFreqRx"), "438.00000");
        QTest::mouseClick(child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_FALSE(program.model.AnyChannelUsed());
}

// Typing filters at once: the x in "4x38." is dropped. Leaving an unreadable "438." reports one
// error and shows 136.00000 again. 100 and 300 are clamped without a report to 136 and 174 MHz.
TEST_F(BatchDialogTest, FrequencyTextsAreCheckedWhileTypingAndWhenLeft)
{
    QStringList reports;
    ModalHandlers errors;
    // Error messages are collected here instead of being shown, so the test can count them.
    errors.errorReport = [&](const QString& message) { reports << message; };
    ModalHandlersGuard guard(std::move(errors));
    runBatch([&](QDialog& dialog) {
        QLineEdit* rx = child<QLineEdit>(dialog, "eChBatchFreqRx");
        retype(rx, "43.");
        EXPECT_EQ(rx->text(), QStringLiteral("43"));
        retype(rx, "4x38.");
        EXPECT_EQ(rx->text(), QStringLiteral("438."));
        child<QComboBox>(dialog, "cbEndCh")->setFocus();
        EXPECT_EQ(reports.size(), 1);
        EXPECT_EQ(rx->text(), QStringLiteral("136.00000")) << "the value in force is shown again";
        retype(rx, "100");
        child<QComboBox>(dialog, "cbEndCh")->setFocus();
        EXPECT_EQ(rx->text(), QStringLiteral("136.00000"));
        retype(rx, "300");
        child<QComboBox>(dialog, "cbEndCh")->setFocus();
        EXPECT_EQ(rx->text(), QStringLiteral("174.00000"));
        clickOk(dialog);
    });
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(program.model.channel(1).RxFreq(), 174000000u);
}

// Typed tone text is checked as in the grid: "d754ix" becomes "D754I". The encode text "25.0" is
// not accepted, so the encode tone is stored as none.
TEST_F(BatchDialogTest, TonesAreTypedAsInTheGridAndARejectedToneStoresOff)
{
    runBatch([&](QDialog& dialog) {
        QComboBox* decode = child<QComboBox>(dialog, "cbChBatchSubDe");
        QComboBox* encode = child<QComboBox>(dialog, "cbChBatchSubEn");
        decode->setFocus();
        decode->lineEdit()->selectAll();
        QTest::keyClicks(decode, "d754ix");
        EXPECT_EQ(decode->currentText(), QStringLiteral("D754I"));
        encode->setFocus();
        encode->lineEdit()->selectAll();
        QTest::keyClicks(encode, "25.0");
        child<QComboBox>(dialog, "cbChBatchPower")->setCurrentIndex(0);
        child<QComboBox>(dialog, "cbChBatchBUS")->setCurrentIndex(1);
        clickOk(dialog);
    });
    const ChannelRecord channel = program.model.channel(1);
    // 0754 is an octal literal (492), so the DCS digits are added to 0x2800 as their octal value.
    EXPECT_EQ(channel.RxToneCode(), 0x2800 + 0754);
    EXPECT_EQ(channel.RxToneType(), kToneDcsInverted);
    EXPECT_EQ(channel.TxToneCode(), kToneCodeNone);
    EXPECT_EQ(channel.TxToneType(), kToneNone);
    EXPECT_EQ(channel.ChInfor_Pow(), 0);
    EXPECT_EQ(channel.ChInfor_BusyFit(), 1);
    EXPECT_EQ(page->cellText(5, 1), QStringLiteral("Low"));
    EXPECT_EQ(page->cellText(8, 1), QStringLiteral("DQT"));
}

// Enter in eStep commits the 0.5 just typed before OK runs, so channel 3 gets 136 + 2 × 0.5 = 137
// MHz.
TEST_F(BatchDialogTest, EnterInAnEditUsesTheTextJustTyped)
{
    runBatch([&](QDialog& dialog) {
        child<QComboBox>(dialog, "cbEndCh")->setCurrentIndex(2);
        QLineEdit* step = child<QLineEdit>(dialog, "eStep");
        retype(step, "0.5");
        QTest::keyClick(step, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(program.model.channel(3).RxFreq(), 137000000u);
}

// A failed commit on Enter reports the error, puts 136.00000 back and keeps the dialog open with
// result Rejected. The second Enter, with a readable 438.5, accepts. The test therefore ends with
// one report and one refresh.
TEST_F(BatchDialogTest, EnterAfterATextThatIsNoNumberKeepsTheDialogOpenAndFillsNothing)
{
    QStringList reports;
    ModalHandlers errors;
    errors.errorReport = [&](const QString& message) { reports << message; };
    ModalHandlersGuard guard(std::move(errors));
    QSignalSpy refresh(page.get(), &ChannelPage::fullRefreshRequested);
    runBatch([&](QDialog& dialog) {
        QLineEdit* rx = child<QLineEdit>(dialog, "eChBatchFreqRx");
        retype(rx, "438.");
        QTest::keyClick(rx, Qt::Key_Return);
        EXPECT_EQ(reports.size(), 1);
        EXPECT_TRUE(dialog.isVisible()) << "the failed commit stops OK";
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(rx->text(), QStringLiteral("136.00000"));
        EXPECT_FALSE(program.model.AnyChannelUsed());
        retype(rx, "438.5");
        QTest::keyClick(rx, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(program.model.channel(1).RxFreq(), 438500000u);
}

// A fill through the main window's page refreshes the window itself. The handler presses OK
// straight away, and the "stale" title set beforehand gets rewritten with the unsaved-change mark.
TEST(BatchDialogMainWindow, TheMainWindowRefreshesAfterAFill)
{
    QTemporaryDir dir;
    Program program;
    AppLang().SetInterfaceLanguage(0);
    // The settings file lives in a temporary folder that is removed at the end of the test.
    TForm1 form(program, dir.filePath(QStringLiteral("_config.ini")));
    form.FullRefresh();
    form.setWindowTitle(QStringLiteral("stale"));

    ModalHandlers handlers;
    handlers.dialog = [](QDialog& dialog) {
        // The reference dynamic_cast throws std::bad_cast if the page opened some other dialog.
        dynamic_cast<TChBatchSetDlg&>(dialog).OKBtnClick();
        return dialog.result();
    };
    ModalHandlersGuard guard(std::move(handlers));
    form.channelPage()->bChBatchSetClick();

    // The refresh wrote the title again, marked: the fill is an unsaved change.
    EXPECT_EQ(form.windowTitle(), AddedText(Added::TitleNew) + QStringLiteral("* — LT-4402"));
    EXPECT_EQ(form.channelPage()->cellText(1, 1), QStringLiteral("136.00000"));
}
