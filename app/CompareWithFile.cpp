/*
 * Lets the user pick a codeplug file, loads it into a scratch model and compares it field by field
 * with the open codeplug. An unreadable file, or one with no differences, ends in a message.
 * Otherwise a modal dialog lists the differences. The dialog's showDifference signal is forwarded
 * to the caller's show callback, so picking a row can move the main window to that place.
 */
#include "app/CompareWithFile.h"

#include "app/TCompareDlg.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugModel.h"
#include "ui/AddedTexts.h"
#include "ui/FileProblemText.h"
#include "ui/ModalSeam.h"
#include "ui/SizedMessageDialog.h"

#include <QFileInfo>

namespace lt {

namespace {

const QString kCodeplugFilter = QStringLiteral("Korvo File(*.Kvf)|*.Kvf");

} // namespace

std::optional<std::vector<FieldDifference>> CompareWithFileClick(const CodeplugModel& model, QWidget* owner,
                                                                 const std::function<void(const DifferencePlace&)>& show)
{
    const QString path = askOpenFileName({owner, AddedText(Added::CompareWithFile), kCodeplugFilter, QString()});
    // A cancelled dialog or a failed load returns nullopt, while matching files return an empty
    // vector, so callers can tell "not compared" from "compared equal".
    if (path.isEmpty())
        return std::nullopt;
    CodeplugModel file;
    // The scratch model takes the open codeplug's band limits before loading, so both sides carry
    // the same bands.
    file.bands = model.bands;
    const FileRead read = LoadCodeplugFile(path, file);
    if (!read) {
        ShowSizedMessage(owner, FileProblemText(path, read));
        return std::nullopt;
    }

    std::vector<FieldDifference> differences = CompareCodeplugs(model, file);
    if (differences.empty()) {
        ShowSizedMessage(owner, AddedText(Added::CodeplugsEqual));
        return differences;
    }
    // WithoutRepeats is applied to the listed rows only; the full differences vector is what the
    // caller gets back.
    TCompareDlg dialog(WithoutRepeats(ShowDifferences(differences, model, file)), QFileInfo(path).fileName(), owner);
    QObject::connect(&dialog, &TCompareDlg::showDifference, &dialog, show);
    execModal(dialog);
    return differences;
}

} // namespace lt
