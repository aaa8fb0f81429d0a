#include "app/MainWindow.h"
#include "calibrationui/TAdjustmentDlg.h"
#include "editor/ChannelPage.h"
#include "program/Program.h"
#include "support/RadioRig.h"
#include "support/TransferDialogDriver.h"
#include "support/UnholdableValues.h"
#include "transfer/TransferEnvironment.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/MessageDialogs.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>


namespace lt::test {
namespace {

// The sample codeplug in the program and in the radio, the main window on
// screen (offscreen) so that it can show where a value is.
class WriteValues : public ::testing::Test, protected RadioRig {
protected:
    void SetUp() override
    {
        AppLang().fSetLangType(1);
        loadSampleCodeplug();
        window.FullRefresh();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { AppLang().fSetDetectType(); }

    void write() { window.findChild<QAction*>(QStringLiteral("MenuEdit_Write"))->trigger(); }

    // Where the window shows the user now, as UnholdableValue names it.
    QString shownAt() const
    {
        const auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl_Home"));
        const auto* grid = window.findChild<QTableView*>(QStringLiteral("StringGrid1"));
        if (pages->currentWidget() == static_cast<QWidget*>(window.channelPage()))
            return QStringLiteral("grid %1,%2").arg(grid->currentIndex().column() + 1).arg(grid->currentIndex().row() + 1);
        return window.focusWidget() ? window.focusWidget()->objectName() : QString();
    }

    ProgramTransferEnvironment installed{env};
    TForm1 window{program, QString()};
    TransferDialogDriver user{clock};
};

class WriteValuesCases : public WriteValues, public ::testing::WithParamInterface<UnholdableValue> {};

// Nothing a radio cannot hold reaches it: the write lists what is wrong, sends
// nothing, and "Go to the first" shows the value where it is edited.
TEST_P(WriteValuesCases, NothingIsSentAndTheFirstValueCanBeShown)
{
    GetParam().spoil(program.model);
    const std::array<uint8_t, RadioEmulator::kMemorySize> before = emulator.memory;
    QStringList lines;
    user.then(QStringLiteral("TSizedMessageDlg"), [&](QDialog& dialog) {
        lines = MessageOf(dialog).split(QLatin1Char('\n'));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->text(), AddedText(Added::GoToFirstProblem));
        return int(mrOK);
    });
    write();

    EXPECT_TRUE(user.transferTitles.isEmpty()) << "no transfer started";
    EXPECT_EQ(emulator.blocksHandled(), 0);
    EXPECT_EQ(emulator.memory, before);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], AddedText(Added::WriteRefusedValues));
    EXPECT_EQ(shownAt(), GetParam().shownAt);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteValuesCases, ::testing::ValuesIn(UnholdableValues()),
                         [](const ::testing::TestParamInfo<UnholdableValue>& info) { return std::string(info.param.name); });

// Every command starts on the grid's first cell; closing the list leaves it
// there rather than at the first value (channel 1's decode tone here).
TEST_F(WriteValues, ClosingTheListGoesNowhereAndEveryValueIsListed)
{
    for (const UnholdableValue& value : UnholdableValues())
        value.spoil(program.model);
    window.channelPage()->setCurrentCell(5, 200);
    user.answer(QStringLiteral("TSizedMessageDlg"), mrCancel);
    write();
    EXPECT_TRUE(user.transferTitles.isEmpty());
    ASSERT_EQ(user.shownMessages().size(), 1u);
    EXPECT_EQ(user.shownMessages()[0].message.split(QLatin1Char('\n')).size(), 1 + static_cast<int>(UnholdableValues().size()));
    EXPECT_EQ(shownAt(), QStringLiteral("grid 1,1"));
}

// The password question comes only for a codeplug the radio can hold.
TEST_F(WriteValues, TheValuesAreCheckedBeforeThePasswordIsAskedFor)
{
    UnholdableValues().front().spoil(program.model);
    program.model.set(cp::WriteWithNewPD, 1);
    program.model.setText(cp::NewPassword, "1234");
    write();
    EXPECT_EQ(user.count(QStringLiteral("TSizedMessageDlg")), 1);
    EXPECT_EQ(user.shownMessages()[0].message.split(QLatin1Char('\n')).front(), AddedText(Added::WriteRefusedValues));
    EXPECT_TRUE(user.transferTitles.isEmpty());
}

// The calibration editor's "全写" writes the codeplug as well: the same check,
// a list with nothing to go to (the editor stands over the window).
TEST_F(WriteValues, TheCalibrationEditorsWriteAllIsRefusedToo)
{
    UnholdableValues().front().spoil(program.model);
    const std::array<uint8_t, RadioEmulator::kMemorySize> before = emulator.memory;
    TAdjustmentDlg editor(program, env);
    bool onlyOk = false;
    user.then(QStringLiteral("TSizedMessageDlg"), [&](QDialog& dialog) {
        onlyOk = dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->isHidden();
        return int(mrOK);
    });
    editor.findChild<QPushButton*>(QStringLiteral("bAllWrite"))->click();
    EXPECT_TRUE(onlyOk);
    EXPECT_TRUE(user.transferTitles.isEmpty());
    EXPECT_EQ(emulator.memory, before);
}

} // namespace
} // namespace lt::test
