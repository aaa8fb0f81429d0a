#pragma once

namespace lt {

// Sets this process up to draw documents without a window or a display: Qt's
// offscreen platform, with the fonts found the platform's own way (one file
// per platform). Called before the application object is made.
void UseOffscreenDrawing();

} // namespace lt
