/*
 * Tests that the File menu's print preview command opens one preview dialog showing every page of
 * the sample codeplug's printout in landscape. A ModalHandlers hook stands in for the modal
 * dialog. It reads the page count, orientation and document name from the dialog's printer and
 * then cancels. The expected count comes from painting the same printout into a PDF that copies
 * the preview printer's page layout.
 */
#include "dealer_window_fixture.h"

#include "printout/CodeplugPrintout.h"
#include "printout/PrintoutPainter.h"

#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace lt::test {
namespace {

// The main window with the sample codeplug, and its File menu.
class PrintPreview : public DealerWindow {
protected:
    QAction* fileMenuItem(const char* name) const
    {
        // The action is found by object name among the actions of the menu named "MenuFile". If
        // none matches, the result is nullptr, so the test can stop with ASSERT_NE.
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
        // The PDF goes into the fixture's folder, and only the page layout is copied from the
        // preview printer, so both page counts rest on the same page size, margins and
        // orientation.
        pdf.setOutputFileName(path(QStringLiteral("expected.pdf")));
        pdf.setPageLayout(printer.pageLayout());
        return PaintPrintout(BuildPrintout(program.model, PrintoutTitle({QStringLiteral("club.kvf"), {}})), pdf);
    }
};

} // namespace

TEST_F(PrintPreview, TheFileMenuShowsEveryPageOfThePrintoutLandscapeBeforePrinting)
{
    QAction* item = fileMenuItem("MenuFile_PrintPreview");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Print Pre&view…"));

    QStringList shown;
    // The two start values differ, so the equality check below fails if the handler never reached
    // the point where it records them.
    int previewPages = -1;
    int expectedPages = -2;
    QString docName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    ModalHandlers handlers;
    handlers.dialog = [&](QDialog& dialog) {
        // Every dialog's name is recorded, so the test can check that only the preview dialog
        // appeared.
        shown << dialog.objectName();
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        auto* pages = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
        // A dialog that is not a print preview, or has no preview widget, is cancelled without
        // recording any values.
        if (!pages)
            return int(mrCancel);
        // The preview is refreshed first so that pageCount reflects the laid-out printout.
        pages->updatePreview();
        previewPages = pages->pageCount();
        expectedPages = pagesLaidOutLike(*preview->printer());
        orientation = preview->printer()->pageLayout().orientation();
        docName = preview->printer()->docName();
        return int(mrCancel);
    };
    // The guard keeps the handlers in place while trigger runs the modal dialog to its end.
    ModalHandlersGuard guard(handlers);
    item->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("PrintPreviewDialog")});
    EXPECT_GT(expectedPages, 1) << "the sample codeplug fills more than one page";
    EXPECT_EQ(previewPages, expectedPages);
    EXPECT_EQ(orientation, QPageLayout::Landscape) << "the print command's page setup";
    EXPECT_TRUE(docName.contains(QStringLiteral("club.kvf"))) << docName.toStdString();
    EXPECT_TRUE(script.errors.isEmpty());
}

} // namespace lt::test
