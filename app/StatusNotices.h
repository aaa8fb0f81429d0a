#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace lt {

class TForm1;
class TransferClock;
class TransferTimer;

// Says on the main window's status bar, for a few seconds, what the editors
// did to a typed value (a frequency clamped to the bands, a tone not taken),
// where the radio's rules would otherwise change it without a word. No
// message box: the user goes on typing.
class StatusNotices : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownMs = 6000;

    // The timer that takes a notice away runs on clock.
    StatusNotices(TForm1& window, TransferClock& clock);
    ~StatusNotices() override;

    void show(const QString& message);

private:
    TForm1& window_;
    std::unique_ptr<TransferTimer> timer_;
};

} // namespace lt
