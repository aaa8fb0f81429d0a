#include "cli/OffscreenDrawing.h"

#include <QDir>
#include <QString>

#include <windows.h>

namespace lt {

// On Windows the offscreen platform reads its fonts from one folder, Qt's own
// unless QT_QPA_FONTDIR names another; an installed program has none there,
// and a document drawn without fonts holds no text. The system's fonts are
// in the Windows folder's Fonts.
void UseOffscreenDrawing()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        return;
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    const QString fonts = QDir(QString::fromWCharArray(windows, static_cast<int>(length))).filePath(QStringLiteral("Fonts"));
    qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(fonts).toLocal8Bit());
}

} // namespace lt
