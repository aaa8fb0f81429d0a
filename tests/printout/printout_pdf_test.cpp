/*
 * Tests that a codeplug printout exported to PDF keeps its layout and text. The fixture fills the
 * sample codeplug in English, gives channel 77 a Chinese name and exports into a temporary folder,
 * and each test reads the file back with poppler programs through the support helpers. A test that
 * needs such a program skips where HostToolsRun says none can be started. exportPdf must run
 * before anything reads path, because it is what sets path.
 */
#include "codeplug/CodeplugModel.h"
#include "codeplug/TextEntryRules.h"
#include "codeplug/ValueEncodings.h"
#include "editor/FunctionSettings.h"
#include "editor/VfoPanel.h"
#include "emulator/SampleCodeplug.h"
#include "printout/CodeplugPrintout.h"
#include "printout/PdfExport.h"
#include "support/HostTools.h"
#include "support/PdfText.h"
#include "ui/AppLang.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// Characters whose glyph a CJK font shares with a radical: a careless PDF
// gives the radical back when the text is copied out.
const QString kChineseName = QStringLiteral("中文高山");

class PrintoutPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Language 0 is English, which is why "RX Freq." and "Page 1 of 2" are the captions the
        // English checks expect.
        AppLang().SetInterfaceLanguage(0);
        FillSampleCodeplug(model);
        // The name is stored GBK-encoded, as a channel record holds it; the read-back test turns
        // it back with FromGbk.
        model.channel(77).setChName(ToGbk(kChineseName));
    }
    // Runs after every test, so a language that a test switches to does not carry over to the next
    // test.
    void TearDown() override { AppLang().fSetDetectType(); }

    // Exports the model; the number of pages.
    int exportPdf(const QString& name, const QPageSize& paper = QPageSize(QPageSize::A4))
    {
        path = dir.filePath(name);
        QString error;
        // The title "club.kvf" is what the read-back test looks for. EXPECT rather than ASSERT on
        // the error, so the page count is still returned for the caller to check.
        const int pages = ExportPrintoutPdf(BuildPrintout(model, QStringLiteral("club.kvf")), path, paper, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return pages;
    }

    QTemporaryDir dir;
    CodeplugModel model;
    QString path;
};

TEST_F(PrintoutPdf, TwoHundredFortyChannelsFitTwoLandscapePagesOnEitherPaper)
{
    // The skip comes before the export here, so where pdfinfo cannot start, neither paper is
    // exported.
    LT_NEEDS_HOST_TOOL("pdfinfo");
    const struct {
        QPageSize::PageSizeId paper;
        const char* name;
    } papers[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "letter"}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        // Both papers write to the same file name; the second export overwrites the first.
        const int pages = exportPdf(QStringLiteral("sample.pdf"), QPageSize(paper.paper));
        EXPECT_EQ(pages, 2);
        EXPECT_EQ(PdfPages(path), 2);
        const QString size = PdfInfo(path, QStringLiteral("Page size"));
        EXPECT_TRUE(size.contains(QLatin1String(paper.name))) << size.toStdString();
        // pdfinfo gives a size such as "842 x 595 pts (A4)": piece 0 is the width, piece 1 the "x"
        // and piece 2 the height, so width greater than height means landscape.
        const QStringList points = size.split(QLatin1Char(' '));
        ASSERT_GE(points.size(), 3);
        EXPECT_GT(points[0].toDouble(), points[2].toDouble()) << "landscape: " << size.toStdString();
    }
}

TEST_F(PrintoutPdf, EveryChannelNameAndFrequencyCanBeReadBackFromTheDocument)
{
    exportPdf(QStringLiteral("sample.pdf"));
    // The export runs before the skip, so its error check still happens where pdftotext cannot
    // start.
    LT_NEEDS_HOST_TOOL("pdftotext");
    const QString text = PdfText(path);
    int checked = 0;
    for (int n = 1; n <= cp::kChannelCount; ++n) {
        const ChannelRecord channel = model.channel(n);
        // Each channel yields three strings, its name and both frequencies, in the same form the
        // printout uses.
        for (const QString& shown : {FromGbk(channel.ChName()), FreqToText(channel.RxFreq()), FreqToText(channel.TxFreq())}) {
            EXPECT_TRUE(text.contains(shown)) << "channel " << n << ": " << shown.toStdString();
            ++checked;
        }
    }
    // Guards against the loop silently covering fewer channels than kChannelCount.
    EXPECT_EQ(checked, 3 * cp::kChannelCount);
    // The characters must come back unchanged, not as the radicals that share their glyphs.
    EXPECT_TRUE(text.contains(kChineseName)) << "the Chinese name comes back as the same characters";
    EXPECT_TRUE(text.contains(QStringLiteral("club.kvf")));
    // Only the first two space-separated words of the band label are checked; for a label "A B C"
    // that is "A B".
    EXPECT_TRUE(text.contains(BandLabelText(model.bands).section(QLatin1Char(' '), 0, 1)));
}

TEST_F(PrintoutPdf, EveryPageRepeatsTheHeaderAndCarriesItsNumber)
{
    ASSERT_EQ(exportPdf(QStringLiteral("sample.pdf")), 2);
    LT_NEEDS_HOST_TOOL("pdftotext");
    for (int page = 1; page <= 2; ++page) {
        const QString text = PdfText(path, page);
        // Each page is expected to hold two blocks of the table, each with its own header row,
        // hence two "RX Freq." per page.
        EXPECT_EQ(text.count(QStringLiteral("RX Freq.")), 2) << "one header per block of the table, page " << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 2").arg(page))) << page;
    }
    // No caption is cut off by its column: every word of it can be read.
    const QString text = PdfText(path, 1);
    // Checking word by word still passes when the PDF text breaks a caption over lines, yet fails
    // if any word is clipped.
    for (const QString& header : ChannelGridTexts::current().headers) {
        for (const QString& word : header.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(text.contains(word)) << word.toStdString();
    }
}

TEST_F(PrintoutPdf, TheSettingsAreListedAsTheOptionsPageShowsThem)
{
    // 270 is expected to print as "TOT(S) 270", and 255 as "Lamp Control On".
    model.set(cp::TOT, 270);
    model.set(cp::BackLight, 255);
    exportPdf(QStringLiteral("sample.pdf"));
    LT_NEEDS_HOST_TOOL("pdftotext");
    // One line of text per row of settings: each label is followed by its value.
    const QString text = PdfText(path, 2).simplified();
    // The expected rows are the VFO A panel's settings followed by the function settings page's,
    // each in the form the editor shows.
    std::vector<ShownSetting> shown = VfoPanel::shownSettings(model, VfoPanel::Side::A);
    for (const ShownSetting& setting : FunctionSettings::shownSettings(model))
        shown.push_back(setting);
    for (const ShownSetting& setting : shown)
        EXPECT_TRUE(text.contains(setting.label + QLatin1Char(' ') + setting.value)) << setting.control.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TOT(S) 270")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lamp Control On")));
    EXPECT_TRUE(text.contains(QStringLiteral("VFO A")) && text.contains(QStringLiteral("VFO B")));
}

TEST_F(PrintoutPdf, TheInterfaceLanguageNamesTheColumnsAndPages)
{
    LT_NEEDS_HOST_TOOL("pdftotext");
    const struct {
        int language;
        const char* header;
        const char* page;
    } languages[] = {
        {0, "RX Freq.", "Page 1 of 2"},
        {1, "接收频率", "第 1 页，共 2 页"},
        {2, "接收頻率", "第 1 頁，共 2 頁"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // Indexes 1 and 2 give the simplified and the traditional Chinese captions listed above;
        // TearDown resets the language afterwards.
        AppLang().SetInterfaceLanguage(language.language);
        exportPdf(QStringLiteral("language.pdf"));
        const QString text = PdfText(path, 1);
        EXPECT_TRUE(text.contains(QString::fromUtf8(language.header))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(language.page)));
        // The channel name stays in Chinese whatever the interface language is.
        EXPECT_TRUE(text.contains(kChineseName));
    }
}

TEST_F(PrintoutPdf, TheFirstPageRendersWithItsTable)
{
    exportPdf(QStringLiteral("sample.pdf"));
    LT_NEEDS_HOST_TOOL("pdftoppm");
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // Renders only page 1 at 30 dpi; -singlefile writes prefix.png without a page number in its
    // name.
    RunPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-f"),
                                            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                            path, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // The shaded odd rows of the table colour a good part of the page.
    int shaded = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            shaded += page.pixelColor(x, y) != QColor(Qt::white);
    }
    // More than a fifth of the page must be non-white for the shaded rows to count as present.
    EXPECT_GT(shaded, page.width() * page.height() / 5);
}

TEST_F(PrintoutPdf, AFewChannelsOrNoneTakeOnePage)
{
    LT_NEEDS_HOST_TOOL("pdftotext");
    // The second pass turns off every channel from 1 on, so the three left by the first pass need
    // no undoing.
    for (const int used : {3, 0}) {
        SCOPED_TRACE(used);
        for (int n = used + 1; n <= cp::kChannelCount; ++n)
            model.SetChannelUsed(n, false);
        EXPECT_EQ(exportPdf(QStringLiteral("few.pdf")), 1);
        const QString text = PdfText(path);
        // With no channel in use the table and its header disappear, but the settings ("Key Beep")
        // still print, all on one page.
        EXPECT_EQ(text.contains(QStringLiteral("RX Freq.")), used > 0);
        EXPECT_TRUE(text.contains(QStringLiteral("Key Beep")));
    }
}

TEST_F(PrintoutPdf, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    // The parent folders do not exist, so the file cannot be created.
    const QString target = dir.filePath(QStringLiteral("missing/folder/out.pdf"));
    QString error;
    // A failed export reports zero pages; the empty title is enough for this test.
    EXPECT_EQ(ExportPrintoutPdf(BuildPrintout(model, QString()), target, QPageSize(QPageSize::A4), &error), 0);
    EXPECT_FALSE(error.isEmpty());
    // No partial file may be left at the target.
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(PrintoutTitle, NamesTheFileOrTheReadOrANewCodeplug)
{
    AppLang().SetInterfaceLanguage(0);
    // A file name wins; without one, the read time names the printout as yyyy-MM-dd HH:mm; with
    // neither, "New codeplug".
    EXPECT_EQ(PrintoutTitle({QStringLiteral("club.kvf"), QDateTime::currentDateTime()}), QStringLiteral("club.kvf"));
    EXPECT_EQ(PrintoutTitle({QString(), QDateTime(QDate(2024, 5, 1), QTime(14, 3))}), QStringLiteral("Read from radio 2024-05-01 14:03"));
    EXPECT_EQ(PrintoutTitle({}), QStringLiteral("New codeplug"));
    // Restored by hand, as this test has no fixture to do it.
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
