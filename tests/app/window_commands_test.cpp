/*
 * Tests the program side of the main window's Verify radio, Import CSV and Export CSV commands,
 * without the window. The fixture uses RadioRig's in-process emulator and loads it with exactly
 * what writing the sample codeplug would send, so a verify starts out matching.
 * TransferDialogDriver, on the rig's clock, answers file dialogs with queued paths and records
 * every message shown. The tests then change the radio memory or the CSV text and check the
 * messages in each interface language.
 */
#include "app/ChannelCsvCommands.h"
#include "app/VerifyRadio.h"
#include "codeplug/ChannelCsv.h"
#include "codeplug/RadioImageLayout.h"
#include "codeplug/RadioImagePacking.h"
#include "emulator/SampleCodeplug.h"
#include "program/Program.h"
#include "support/RadioRig.h"
#include "support/TransferDialogDriver.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace lt::test {
namespace {

// The program's side of the main window's new commands against an in-process
// radio holding the sample codeplug.
class WindowCommands : public ::testing::Test, protected RadioRig {
protected:
    void SetUp() override
    {
        // Language type 1 is English, as the menu texts test below shows.
        AppLang().fSetLangType(1);
        FillSampleCodeplug(program.model);
        RadioImage image;
        // The packing works on a copy, so program.model stays exactly as filled.
        CodeplugModel copy = program.model;
        GetDataForWrite(copy, image);
        // The emulator's memory now holds the packed image, so VerifyRadio finds no differences
        // until a test changes a byte.
        std::copy(image.bytes.begin(), image.bytes.end(), emulator.memory.begin());
    }
    void TearDown() override { AppLang().fSetDetectType(); }

    std::vector<uint8_t> modelBytes() const { return {program.model.block().begin(), program.model.block().end()}; }

    // A CSV file the user is going to choose for an import.
    QString chosenCsv(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("chosen.csv"));
        QFile file(path);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The path is queued as the user's answer to the next open-file dialog.
        user.openFile(path);
        return path;
    }

    TransferDialogDriver user{clock};
    QTemporaryDir dir;
};

TEST_F(WindowCommands, VerifyRadioReportsAMatchAndLeavesTheCodeplugAlone)
{
    const std::vector<uint8_t> before = modelBytes();
    const BandLimits bands = program.model.bands;

    // VerifyRadio returns no value when the read fails, and otherwise the list of differing
    // fields.
    const auto differences = VerifyRadio(env, program, nullptr);

    ASSERT_TRUE(differences.has_value());
    EXPECT_TRUE(differences->empty());
    EXPECT_EQ(user.messages(), (QStringList{QStringLiteral("SUCCESS"), QStringLiteral("The radio holds what writing the codeplug would send.")}));
    EXPECT_EQ(modelBytes(), before);
    // Verifying must change neither the codeplug bytes nor the band limits, even though it reads
    // the radio.
    EXPECT_EQ(program.model.bands, bands);
}

TEST_F(WindowCommands, VerifyRadioListsTheDifferingFields)
{
    // SQL becomes 7 in the radio while the window has 5, and one bit changes in a byte the report
    // shows as channel 12's TX Freq.
    emulator.memory[ri::SQL.address] = 7;
    emulator.memory[ChannelSlotAddress(12) + 4] ^= 0x10;

    const auto differences = VerifyRadio(env, program, nullptr);

    ASSERT_TRUE(differences.has_value());
    ASSERT_EQ(differences->size(), 2u);
    ASSERT_EQ(user.messages().size(), 2);
    const QStringList lines = user.messages()[1].split(QLatin1Char('\n'));
    // There are three lines: the heading, then the channel difference before the SQL one.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], AddedText(Added::RadioDiffers));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("channel 12 TX Freq.: in the window "))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("SQL: in the window 5, in the radio 7"));
}

TEST_F(WindowCommands, AFailedVerifyReadShowsOnlyTheTransferOutcome)
{
    backend.setAttached(false);
    EXPECT_FALSE(VerifyRadio(env, program, nullptr).has_value());
    EXPECT_EQ(user.messages(), QStringList{QStringLiteral("Communication False")});
}

// The report names where each difference is in the interface language and
// its two sides after what they are: the window's codeplug and the radio's.
TEST_F(WindowCommands, TheVerifyReportNamesPlacesAndSidesInTheInterfaceLanguage)
{
    const std::vector<ShownDifference> differences{
        {{12, QChar(), QStringLiteral("TxFreq")}, QStringLiteral("發射頻率"), QStringLiteral("145.50000"), QStringLiteral("0")},
        {{0, QLatin1Char('B'), QStringLiteral("RxToneCode")}, QStringLiteral("亞音頻解碼"), QStringLiteral("88.5"), QStringLiteral("Off")},
        {{0, QChar(), QStringLiteral("SQL")}, QStringLiteral("靜噪等級"), QStringLiteral("5"), QStringLiteral("7")},
    };
    AppLang().fSetLangType(3);
    // mid(1) skips the heading line. Type 3 is traditional Chinese, and the VFO B entry is named
    // by its mode and letter.
    EXPECT_EQ(VerifyReport(differences, 30).split(QLatin1Char('\n')).mid(1),
              (QStringList{QStringLiteral("信道 12 發射頻率：視窗中 145.50000，電台中 0"), QStringLiteral("頻率模式 B 亞音頻解碼：視窗中 88.5，電台中 Off"),
                           QStringLiteral("靜噪等級：視窗中 5，電台中 7")}));
}

TEST_F(WindowCommands, ALongReportIsCut)
{
    std::vector<ShownDifference> many(40, ShownDifference{{0, QChar(), QStringLiteral("SQL")}, QStringLiteral("SQL"), QStringLiteral("1"),
                                                          QStringLiteral("2")});
    // 40 differences with a limit of 30 give 1 heading, 30 listed lines and a count of the other
    // 10, so 32 lines.
    const QStringList lines = VerifyReport(many, 30).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines.last(), QStringLiteral("… and 10 more"));
}

TEST_F(WindowCommands, ImportCsvWithABadLineChangesNothingAndSaysWhere)
{
    chosenCsv("Location,Frequency,Power\n1,145.000000,High\n2,146.000000,Medium\n");
    const std::vector<uint8_t> before = modelBytes();

    EXPECT_FALSE(ImportCsvClick(program, nullptr));
    EXPECT_EQ(modelBytes(), before);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0], QStringLiteral("Nothing was imported:\nline 3, column Power: 'Medium' is not High or Low"));
}

// 150 bad lines: the importer lists 100, the message shows 20 and counts the
// 80 listed and 50 unlisted beyond them.
TEST_F(WindowCommands, AnImportWithManyBadLinesShowsTheFirstAndCountsTheRest)
{
    QByteArray csv = "Location,Frequency\n";
    for (int n = 1; n <= 150; ++n)
        csv += QByteArray::number(n) + ",1.0\n";
    chosenCsv(csv);
    EXPECT_FALSE(ImportCsvClick(program, nullptr));
    ASSERT_EQ(user.messages().size(), 1);
    const QStringList lines = user.messages()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_TRUE(lines[20].startsWith(QStringLiteral("line 21, column Frequency: 1.000000 MHz is outside the bands 136.000000-174.000000"))) << lines[20].toStdString();
    EXPECT_EQ(lines[21], QStringLiteral("… and 130 more"));
    // A list this long needs a dialog that grows with its text.
    EXPECT_EQ(user.shownMessages().front().dialog, QStringLiteral("TSizedMessageDlg"));
}

TEST_F(WindowCommands, VerifyResultsAndImportErrorsFollowTheInterfaceLanguage)
{
    // Type 2 is simplified Chinese.
    AppLang().fSetLangType(2);
    emulator.memory[ri::SQL.address] = 7;
    ASSERT_TRUE(VerifyRadio(env, program, nullptr).has_value());
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(user.messages()[1], QStringLiteral("电台中的数据与写入当前数据时不同：\n静噪等级：窗口中 5，电台中 7"));

    chosenCsv("Location,Frequency,Power\n1,145.000000,Medium\n");
    EXPECT_FALSE(ImportCsvClick(program, nullptr));
    ASSERT_EQ(user.messages().size(), 3);
    EXPECT_EQ(user.messages()[2], QStringLiteral("未导入任何数据：\n第 2 行，Power 列：'Medium' 不是 High 或 Low"));

    chosenCsv("Location,Frequency\n1,999.0\n");
    EXPECT_FALSE(ImportCsvClick(program, nullptr));
    ASSERT_EQ(user.messages().size(), 4);
    EXPECT_EQ(user.messages()[3],
              QStringLiteral("未导入任何数据：\n第 2 行，Frequency 列：999.000000 MHz 不在频段 136.000000-174.000000 或 400.000000-470.000000 MHz 之内"));

    AppLang().fSetLangType(3);
    chosenCsv("Location,Frequency\n1,145.000000\n1,146.000000\n");
    EXPECT_FALSE(ImportCsvClick(program, nullptr));
    ASSERT_EQ(user.messages().size(), 5);
    EXPECT_EQ(user.messages()[4], QStringLiteral("未匯入任何數據：\n第 3 行，Location 列：信道 1 已在第 2 行"));
}

TEST_F(WindowCommands, ExportThenImportCsvThroughTheCommands)
{
    const QString path = dir.filePath(QStringLiteral("channels.csv"));
    // One path is queued for the save dialog and then for the open dialog, so the export is read
    // back by the import.
    user.saveFile(path).openFile(path);
    ExportCsvClick(program, nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The command writes exactly the text ExportChannelsCsv produces, and it shows no message.
    EXPECT_EQ(file.readAll(), ExportChannelsCsv(program.model).text);
    EXPECT_TRUE(user.messages().isEmpty());

    // Resetting to defaults before importing shows that the import alone brings back every
    // channel.
    program.model.SetCodeplugDefaults();
    EXPECT_TRUE(ImportCsvClick(program, nullptr));
    EXPECT_EQ(program.model.UsedChannelCount(), cp::kChannelCount);

    EXPECT_FALSE(ImportCsvClick(program, nullptr));
}

TEST(AddedTexts, MenuItemsInTheThreeLanguages)
{
    const struct {
        int type;
        QString verify, import, exportCsv;
    } cases[] = {
        {1, QStringLiteral("Verify radio"), QStringLiteral("Import CSV…"), QStringLiteral("Export CSV…")},
        {2, QStringLiteral("校验电台"), QStringLiteral("导入 CSV…"), QStringLiteral("导出 CSV…")},
        {3, QStringLiteral("校驗電台"), QStringLiteral("匯入 CSV…"), QStringLiteral("匯出 CSV…")},
    };
    for (const auto& c : cases) {
        // Types 1, 2 and 3 give English, simplified and traditional Chinese; detection is restored
        // afterwards.
        AppLang().fSetLangType(c.type);
        EXPECT_EQ(AddedText(Added::VerifyRadio), c.verify) << c.type;
        EXPECT_EQ(AddedText(Added::ImportCsv), c.import) << c.type;
        EXPECT_EQ(AddedText(Added::ExportCsv), c.exportCsv) << c.type;
    }
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
