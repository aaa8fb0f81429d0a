/*
 * Restores the main window's place between runs and records it. RestorePlacement picks a screen,
 * removes the window frame from that screen's free area, and lets PlaceOnScreen choose a client
 * rectangle inside it. CurrentPlacement takes the normal geometry while the window is maximised or
 * full-screen, so a restore does not inherit the maximised size.
 */
#include "app/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace lt {

namespace {

// Moves a span [start, start + length) the least to lie within [low, high).
int within(int start, int length, int low, int high)
{
    // For a start of 1800, a length of 400 and an area of [0, 1920), the result is min(1800, 1520)
    // = 1520. A span longer than the area starts at low.
    return std::max(low, std::min(start, high - length));
}

// The frame a window will get round its client area. Once shown the system
// says; before, the style's title bar and border stand in for it.
QMargins frameOf(const QWidget& window)
{
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    const QStyle* style = window.style();
    // Before the window is shown, the style's sub-window frame width and title bar height estimate
    // the frame, and the title bar adds to the top margin only.
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

} // namespace

QRect PlaceOnScreen(const WindowPlacement& kept, QSize firstSize, const QRect& clientArea)
{
    const QSize wanted = kept.known() ? QSize(kept.width, kept.height) : firstSize;
    const QSize size = wanted.boundedTo(clientArea.size());
    if (!kept.known()) {
        QRect centred(QPoint(), size);
        centred.moveCenter(clientArea.center());
        return centred;
    }
    return {within(kept.left, size.width(), clientArea.left(), clientArea.left() + clientArea.width()),
            within(kept.top, size.height(), clientArea.top(), clientArea.top() + clientArea.height()), size.width(),
            size.height()};
}

void RestorePlacement(QWidget& window, const WindowPlacement& kept, QSize firstSize)
{
    const QRect keptRect(kept.left, kept.top, kept.width, kept.height);
    // A screen is looked up only for a known place, at the centre of the kept rectangle; a centre
    // that lies off every screen falls back to the primary screen.
    QScreen* screen = kept.known() ? QGuiApplication::screenAt(keptRect.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect clientArea = screen ? screen->availableGeometry().marginsRemoved(frameOf(window))
                                    : QRect(QPoint(), kept.known() ? keptRect.size() : firstSize);
    window.setGeometry(PlaceOnScreen(kept, firstSize, clientArea));
    if (kept.maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

WindowPlacement CurrentPlacement(const QWidget& window)
{
    const bool maximised = window.isMaximized();
    const QRect normal = maximised || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    return {normal.x(), normal.y(), normal.width(), normal.height(), maximised};
}

} // namespace lt
