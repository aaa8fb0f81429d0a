/*
 * Tests the File menu commands Print, Export PDF and Compare on a main window that has the sample
 * codeplug club.kvf open. DialogsOnly with ModalHandlersGuard takes over the dialogs a test needs
 * to look inside, such as the print dialog or the compare list, while the fixture's ModalScript
 * answers message boxes and file choices. The checks of PDF contents call pdfinfo or pdftotext on
 * the host, named through LT_NEEDS_HOST_TOOL.
 */
#include "dealer_window_fixture.h"

#include "app/MainWindow.h"
#include "app/TCompareDlg.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/ValueEncodings.h"
#include "editor/ChannelPage.h"
#include "editor/OptionsPage.h"
#include "emulator/SampleCodeplug.h"
#include "program/Program.h"
#include "support/ModalScript.h"
#include "support/HostTools.h"
#include "support/PdfText.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/Mnemonic.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lt::test {
namespace {

TEST_F(DealerWindow, TheFileMenuCarriesTheCommandsInEveryLanguage)
{
    // Each language is switched in turn; every item must keep its text from AddedText with the
    // same mnemonic letter, so a translation never moves the letter.
    for (int language : {0, 1, 2}) {
        window->SetLanguage(language);
        const struct {
            const char* name;
            Added text;
            char mnemonic;
        } items[] = {{"MenuFile_Print", Added::Print, 'P'},
                     {"MenuFile_ExportPdf", Added::ExportPdf, 'D'},
                     {"MenuFile_Compare", Added::CompareWithFile, 'C'}};
        for (const auto& item : items) {
            ASSERT_NE(action(item.name), nullptr) << item.name;
            EXPECT_EQ(action(item.name)->text(), WithMnemonic(AddedText(item.text), QLatin1Char(item.mnemonic)))
                << item.name;
        }
    }
    EXPECT_EQ(action("MenuFile_Print")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(DealerWindow, PrintGoesThroughThePrintDialogToThePrinter)
{
    const QString pdf = path(QStringLiteral("printed.pdf"));
    QString shown;
    // Only a QPrintDialog is accepted, and any other dialog is cancelled. Setting an output file
    // name sends the printout to a PDF the test can read back, and the page layout must already be
    // landscape when the dialog appears.
    ModalHandlersGuard printer(DialogsOnly([&](QDialog& dialog) {
        shown = dialog.objectName();
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return int(mrCancel);
        EXPECT_EQ(print->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    }));
    action("MenuFile_Print")->trigger();
    EXPECT_EQ(shown, QStringLiteral("PrintDialog"));
    LT_NEEDS_HOST_TOOL("pdfinfo");
    // The printed sample fills two pages, and the first page names the source file.
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_TRUE(PdfText(pdf, 1).contains(QStringLiteral("club.kvf")));
}

TEST_F(DealerWindow, ACancelledPrintDialogPrintsNothing)
{
    // A cancelled print dialog leads to no further message and no error.
    ModalHandlersGuard cancel(DialogsOnly([](QDialog&) { return int(mrCancel); }));
    action("MenuFile_Print")->trigger();
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST_F(DealerWindow, ExportPdfIsTitledWithWhereTheCodeplugCameFrom)
{
    script.saveFile(path(QStringLiteral("opened.pdf")));
    action("MenuFile_ExportPdf")->trigger();
    LT_NEEDS_HOST_TOOL("pdftotext");
    EXPECT_TRUE(PdfText(path(QStringLiteral("opened.pdf")), 1).contains(QStringLiteral("club.kvf")));

    // Answers the question New asks before clearing the codeplug.
    script.answer(mrOK);
    window->MenuFile_NewClick();
    script.saveFile(path(QStringLiteral("new.pdf")));
    action("MenuFile_ExportPdf")->trigger();
    // After New the export is a single page titled "New codeplug", because there is no source file
    // to name; the file request asks for the "pdf" suffix.
    EXPECT_EQ(PdfPages(path(QStringLiteral("new.pdf"))), 1);
    EXPECT_TRUE(PdfText(path(QStringLiteral("new.pdf"))).contains(QStringLiteral("New codeplug")));
    EXPECT_EQ(script.fileRequests.back().defaultSuffix, QStringLiteral("pdf"));
}

TEST_F(DealerWindow, CompareListsTheDifferencesAndADoubleClickShowsWhereEachIsEdited)
{
    CodeplugModel other = program.model;
    // Three differences are made: channel 12's power flag flipped with xor 1, VFO B's RX frequency
    // raised by 12500, and SQL set to 7.
    other.channel(12).setChInfor_Pow(other.channel(12).ChInfor_Pow() ^ 1);
    other.vfoB().setRxFreq(other.vfoB().RxFreq() + 12500);
    other.set(cp::SQL, 7);
    save(QStringLiteral("other.kvf"), other);
    script.openFile(path(QStringLiteral("other.kvf")));

    auto* grid = window->findChild<QAbstractItemView*>(QStringLiteral("StringGrid1"));
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl_Home"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(pages, nullptr);
    QStringList rows;
    QStringList shownAt;
    // For each row of sgDifferences the handler joins the cells with '|', then double-clicks the
    // row and records where it lands: a one-based "grid column,row" when the channel page is
    // current, otherwise the name of the focused widget.
    ModalHandlersGuard compare(DialogsOnly([&](QDialog& dialog) {
        auto* list = qobject_cast<TCompareDlg*>(&dialog);
        if (!list)
            return int(mrCancel);
        for (int row = 0; row < list->sgDifferences->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->sgDifferences->columnCount(); ++column)
                cells << list->sgDifferences->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
            list->sgDifferencesDblClick(row);
            if (pages->currentWidget() == static_cast<QWidget*>(window->channelPage()))
                shownAt << QStringLiteral("grid %1,%2").arg(grid->currentIndex().column() + 1).arg(grid->currentIndex().row() + 1);
            else if (QWidget* focus = window->focusWidget())
                shownAt << focus->objectName();
        }
        return int(mrOK);
    }));
    action("MenuFile_Compare")->trigger();

    // Power is shown as "High" for flag value 1 and "Low" otherwise, so the expected row follows
    // whatever the sample holds.
    const QString pow = program.model.channel(12).ChInfor_Pow() == 1 ? QStringLiteral("High") : QStringLiteral("Low");
    const QString otherPow = other.channel(12).ChInfor_Pow() == 1 ? QStringLiteral("High") : QStringLiteral("Low");
    // Columns are channel, field, this codeplug's value and the other file's value; the SQL row
    // has an empty first cell because it belongs to no channel, and 5 is the sample's SQL.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("12|TX Power|%1|%2").arg(pow, otherPow),
                                 QStringLiteral("VFO B|RX Frequency|%1|%2").arg(FreqToText(program.model.vfoB().RxFreq()), FreqToText(other.vfoB().RxFreq())),
                                 QStringLiteral("|SQL|5|7")}));
    // "grid 5,12" is column 5 and row 12 counted from one, the power cell of channel 12.
    EXPECT_EQ(shownAt, (QStringList{QStringLiteral("grid 5,12"), QStringLiteral("eFr_Freq_B"), QStringLiteral("cbSQL")}));
}

TEST_F(DealerWindow, AnEqualOrUnreadableFileIsSaidInAMessage)
{
    script.openFile(path(QStringLiteral("club.kvf")));
    // Comparing with the same file gives only the CodeplugsEqual message.
    action("MenuFile_Compare")->trigger();
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].message, AddedText(Added::CodeplugsEqual));

    QFile shortFile(path(QStringLiteral("short.kvf")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(300, '\1'));
    shortFile.close();
    script.openFile(path(QStringLiteral("short.kvf")));
    action("MenuFile_Compare")->trigger();
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[1].message,
              AddedText(Added::FileWrongSize).arg(QDir::toNativeSeparators(path(QStringLiteral("short.kvf"))), QStringLiteral("300"), QStringLiteral("20092")));
}

} // namespace
} // namespace lt::test
