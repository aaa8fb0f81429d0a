#pragma once

#include "program/ProgramSettings.h"

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace lt {

// Where the main window's client area goes on a screen whose free area for
// client areas (the screen less its panels and the frame the system draws
// round a window) is clientArea: the place kept from the last run, moved just
// enough to lie on that area, or the first start's size centred on it; never
// larger than the area.
QRect PlaceOnScreen(const WindowPlacement& kept, QSize firstSize, const QRect& clientArea);

// Puts a main window that is not yet shown where PlaceOnScreen says, on the
// screen it was last on (else the primary one), maximised when it was.
void RestorePlacement(QWidget& window, const WindowPlacement& kept, QSize firstSize);

// The window's place to keep: its client area as a normal window (also while
// maximised) and whether it is maximised.
WindowPlacement CurrentPlacement(const QWidget& window);

} // namespace lt
