/*
 * Each of the three commands builds the codeplug's printout from the model, titled from the
 * codeplug's source, and either paints it on a printer or writes it to a PDF file. Printing and
 * preview share one page setup; the PDF export uses its own paper size. Failures are reported in a
 * message box, and a cancelled dialog leaves everything unchanged.
 */
#include "app/PrintCommands.h"

#include "printout/CodeplugPrintout.h"
#include "printout/PdfExport.h"
#include "printout/PrintoutPainter.h"
#include "ui/AddedTexts.h"
#include "ui/ModalSeam.h"
#include "ui/SizedMessageDialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace lt {

namespace {

const QString kPdfFilter = QStringLiteral("PDF(*.pdf)|*.pdf");

// The page setup of every printout: landscape, on the printer's paper, named
// after where the codeplug came from.
void setUpPages(QPrinter& printer, const CodeplugSource& source)
{
    // Only the orientation and the document name are set, so the paper stays whatever the printer
    // offers.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(PrintoutTitle(source));
}

} // namespace

void PrintClick(const CodeplugModel& model, const CodeplugSource& source, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPages(printer, source);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // A cancelled dialog returns before any printout is built.
    if (execModal(dialog) != QDialog::Accepted)
        return;
    // A result of zero from the painter counts as a failed print.
    if (PaintPrintout(BuildPrintout(model, PrintoutTitle(source)), printer) == 0)
        ShowSizedMessage(owner, AddedText(Added::CannotPrint));
}

void PrintPreviewClick(const CodeplugModel& model, const CodeplugSource& source, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPages(printer, source);
    // The printout is built once, before the dialog. Each repaint the preview asks for reuses it,
    // and the lambda's reference stays valid because execModal blocks until the dialog closes.
    const Printout printout = BuildPrintout(model, PrintoutTitle(source));
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    // The preview paints its pages, and prints them from its own print
    // button, through this.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printout](QPrinter* target) { PaintPrintout(printout, *target); });
    execModal(dialog);
}

void ExportPdfClick(const CodeplugModel& model, const CodeplugSource& source, QWidget* owner)
{
    const QString path = askSaveFileName({owner, AddedText(Added::ExportPdf), kPdfFilter, QStringLiteral("pdf")});
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    // The paper comes from DefaultPaperSize, not from a printer, and the exporter's error text
    // goes on its own line under the message.
    if (ExportPrintoutPdf(BuildPrintout(model, PrintoutTitle(source)), path, DefaultPaperSize(), &error) == 0)
        ShowSizedMessage(owner, AddedText(Added::CannotWriteFile) + QLatin1Char('\n') + error);
}

} // namespace lt
