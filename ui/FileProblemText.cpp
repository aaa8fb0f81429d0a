/*
 * Turns the outcome of reading a codeplug file into one message in the interface language,
 * choosing the Added text by the kind of fault and filling in the file's path and, where the fault
 * has them, the system's reason or the sizes found and expected.
 */
#include "ui/FileProblemText.h"

#include "codeplug/CodeplugLayout.h"
#include "ui/AddedTexts.h"

#include <QDir>

namespace lt {

QString FileProblemText(const QString& path, const FileRead& read)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (read.fault) {
    case FileFault::None:
        return {};
    case FileFault::NotFound:
        return AddedText(Added::FileNotFound).arg(file);
    case FileFault::Folder:
        return AddedText(Added::FileIsFolder).arg(file);
    case FileFault::NotRegular:
        return AddedText(Added::FileNotRegular).arg(file);
    case FileFault::CannotOpen:
        return AddedText(Added::FileCannotOpen).arg(file, read.reason);
    case FileFault::CannotRead:
        return AddedText(Added::FileCannotRead).arg(file, read.reason);
    case FileFault::WrongSize:
        return AddedText(Added::FileWrongSize).arg(file, QString::number(read.size), QString::number(cp::kBlockSize));
    }
    // A fault value outside the listed cases also yields an empty string, as None does.
    return {};
}

} // namespace lt
