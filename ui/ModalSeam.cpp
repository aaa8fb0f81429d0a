/*
 * Routes every modal interaction through one set of replaceable handlers. Each public function
 * checks its own slot in a single shared ModalHandlers and calls it when set; otherwise it shows
 * the real Qt dialog or message box. Message boxes and file dialogs also pass through execModal,
 * so an installed dialog handler answers them too. ModalHandlersGuard saves the whole set,
 * overwrites only the slots it was given, and puts the saved set back when it is destroyed, so
 * guards nest in stack order.
 */
#include "ui/ModalSeam.h"

#include "ui/AddedTexts.h"
#include "ui/ErrorReportText.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include <exception>

namespace lt {

namespace {

ModalHandlers& handlers()
{
    // A function-local static is built on first use, so the handler set exists before the first
    // call or guard, whatever the order of static initialisation.
    static ModalHandlers current;
    return current;
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(request.parent, request.title, request.directory, qtFileFilter(request.filter));
    // Qt's own dialog speaks the interface language (a native one speaks the
    // system's), and shows each file type as the program words it, without
    // its patterns repeated after it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Without this option a description such as "Korvo File(*.Kvf) (*.Kvf)" would show its
    // patterns a second time.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // An accepted dialog with no selection gives the same empty string as cancelling.
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

int execModal(QDialog& dialog)
{
    if (handlers().dialog)
        return handlers().dialog(dialog);
    return dialog.exec();
}

QString askOpenFileName(const FileDialogRequest& request)
{
    if (handlers().openFile)
        return handlers().openFile(request);
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString askSaveFileName(const FileDialogRequest& request)
{
    if (handlers().saveFile)
        return handlers().saveFile(request);
    return runFileDialog(request, QFileDialog::AcceptSave);
}

void showErrorReport(const QString& message)
{
    if (handlers().errorReport) {
        handlers().errorReport(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, AddedText(Added::ProgramName), message, QMessageBox::Ok);
    execModal(box);
}

void showSystemError(QWidget* parent, const QString& message)
{
    if (handlers().systemError) {
        handlers().systemError(parent, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, AddedText(Added::ProgramName), message, QMessageBox::Ok, parent);
    execModal(box);
}

void reportErrors(const std::function<void()>& handler)
{
    // Only std::exception and what derives from it is caught; anything else still leaves the
    // handler.
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorReport(ErrorReportText(error));
    }
}

// previous_ copies the full set before any slot changes, so the destructor restores exactly what
// was there, including slots this guard replaced.
ModalHandlersGuard::ModalHandlersGuard(ModalHandlers installed)
    : previous_(handlers())
{
    ModalHandlers& current = handlers();
    if (installed.dialog)
        current.dialog = std::move(installed.dialog);
    if (installed.openFile)
        current.openFile = std::move(installed.openFile);
    if (installed.saveFile)
        current.saveFile = std::move(installed.saveFile);
    if (installed.errorReport)
        current.errorReport = std::move(installed.errorReport);
    if (installed.systemError)
        current.systemError = std::move(installed.systemError);
}

ModalHandlersGuard::~ModalHandlersGuard()
{
    handlers() = std::move(previous_);
}

QString qtFileFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // "A|*.a;*.b|B|*.b" splits into four parts, and the pairs give "A (*.a *.b);;B (*.b)". A
    // trailing description without patterns is dropped, because i + 1 must be in range. An empty
    // filter yields one empty part, so the loop never runs and the result is empty.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace lt
