#include "app/StatusNotices.h"

#include "app/MainWindow.h"
#include "editor/ChannelPage.h"
#include "hid/TransferClock.h"

#include <QStatusBar>

namespace lt {

StatusNotices::StatusNotices(TForm1& window, TransferClock& clock)
    : window_(window)
    , timer_(clock.createTimer())
{
    timer_->onTimeout = [this] {
        timer_->stop();
        window_.statusBar()->clearMessage();
    };
    connect(window_.channelPage(), &ChannelPage::corrected, this, &StatusNotices::show);
}

StatusNotices::~StatusNotices() = default;

// A newer notice replaces the one shown and gets the whole time of its own.
void StatusNotices::show(const QString& message)
{
    window_.statusBar()->showMessage(message);
    timer_->start(kShownMs);
}

} // namespace lt
