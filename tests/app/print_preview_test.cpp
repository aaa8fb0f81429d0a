#include "app/MainWindow.h"
#include "codeplug/CodeplugFile.h"
#include "emulator/SampleCodeplug.h"
#include "printout/CodeplugPrintout.h"
#include "printout/PrintoutPainter.h"
#include "program/Program.h"
#include "support/ModalScript.h"
#include "ui/AppLang.h"

#include <QAction>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lt::test {
namespace {

// The main window holding the sample codeplug, opened from club.kvf.
class PrintPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppLang().SetInterfaceLanguage(0);
        program.settings.Language = 0;
        window = std::make_unique<TForm1>(program, dir.filePath(QStringLiteral("_config.ini")));
        window->FullRefresh();
        CodeplugModel sample;
        sample.SetCodeplugDefaults();
        FillSampleCodeplug(sample);
        ASSERT_TRUE(SaveCodeplugFile(dir.filePath(QStringLiteral("club.kvf")), sample).isEmpty());
        ModalScript script;
        script.openFile(dir.filePath(QStringLiteral("club.kvf")));
        window->MenuFile_OpenClick();
    }
    void TearDown() override { AppLang().SetInterfaceLanguage(1); }

    QAction* fileMenuItem(const char* name) const
    {
        for (QAction* item : window->findChild<QMenu*>(QStringLiteral("MenuFile"))->actions())
            if (item->objectName() == QLatin1String(name))
                return item;
        return nullptr;
    }

    // The pages the printout takes on a PDF laid out like printer.
    int pagesLaidOutLike(const QPrinter& printer)
    {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath(QStringLiteral("expected.pdf")));
        pdf.setPageLayout(printer.pageLayout());
        return PaintPrintout(BuildPrintout(program.model, PrintoutTitle({QStringLiteral("club.kvf"), {}})), pdf);
    }

    QTemporaryDir dir;
    Program program;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(PrintPreview, TheFileMenuShowsEveryPageOfThePrintoutLandscapeBeforePrinting)
{
    QAction* item = fileMenuItem("MenuFile_PrintPreview");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Print Pre&view…"));

    ModalScript script;
    int previewPages = -1;
    int expectedPages = -2;
    QString docName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    ModalHandlers handlers;
    handlers.dialog = [&](QDialog& dialog) {
        script.shown.push_back({dialog.objectName(), {}});
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (!preview)
            return int(mrCancel);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        if (!pages)
            return int(mrCancel);
        pages->updatePreview();
        previewPages = pages->pageCount();
        expectedPages = pagesLaidOutLike(*preview->printer());
        orientation = preview->printer()->pageLayout().orientation();
        docName = preview->printer()->docName();
        return int(mrCancel);
    };
    ModalHandlersGuard guard(handlers);
    item->trigger();
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].dialog, QStringLiteral("PrintPreviewDialog"));
    EXPECT_GT(expectedPages, 1) << "the sample codeplug fills more than one page";
    EXPECT_EQ(previewPages, expectedPages);
    EXPECT_EQ(orientation, QPageLayout::Landscape) << "the print command's page setup";
    EXPECT_TRUE(docName.contains(QStringLiteral("club.kvf"))) << docName.toStdString();
    EXPECT_TRUE(script.errors.isEmpty());
}

} // namespace lt::test
