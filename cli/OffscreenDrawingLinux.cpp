#include "cli/OffscreenDrawing.h"

#include <QByteArray>

namespace lt {

// The offscreen platform finds the system's fonts through fontconfig.
void UseOffscreenDrawing()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace lt
