#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTableView>

namespace lt {

// The status bar's hint line: while a control of the options page has the
// focus it shows that control's tooltip; while the channel grid has it, the
// tooltip of the current cell's column; otherwise nothing.
class FocusHintLine : public QObject {
    Q_OBJECT
public:
    FocusHintLine(QLabel* line, QWidget* optionsPage, QTableView* grid, QObject* parent);

private:
    void refresh();
    QString hintOf(QWidget* focus) const;

    // The window's widgets may go before this while the window closes.
    QPointer<QLabel> line_;
    QPointer<QWidget> optionsPage_;
    QPointer<QTableView> grid_;
};

} // namespace lt
