/*
 * Recomputes the status-bar hint whenever the application's focus moves or the grid's current cell
 * changes. refresh asks hintOf for the text that fits the focused widget and writes it to the
 * label. The QPointer members let both steps return quietly once the window's widgets are gone.
 */
#include "app/FocusHintLine.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

namespace lt {

FocusHintLine::FocusHintLine(QLabel* line, QWidget* optionsPage, QTableView* grid, QObject* parent)
    : QObject(parent)
    , line_(line)
    , optionsPage_(optionsPage)
    , grid_(grid)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusHintLine::refresh);
    // Needed besides focusChanged: moving between cells keeps the focus on the grid, so only
    // currentChanged reports the new column.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FocusHintLine::refresh);
}

void FocusHintLine::refresh()
{
    if (!line_)
        return;
    // The status bar has one line; the hint's range follows its purpose.
    line_->setText(hintOf(QApplication::focusWidget()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

QString FocusHintLine::hintOf(QWidget* focus) const
{
    if (!focus || !grid_ || !optionsPage_)
        return {};
    if (focus == grid_ || grid_->isAncestorOf(focus)) {
        const QModelIndex current = grid_->currentIndex();
        if (!current.isValid())
            return {};
        // The hint belongs to the column, not to the cell: it is the model's horizontal header
        // tooltip for the current column.
        return grid_->model()->headerData(current.column(), Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    if (!optionsPage_->isAncestorOf(focus))
        return {};
    // An editable list box has the focus in its line edit.
    for (QWidget* widget = focus; widget && widget != optionsPage_; widget = widget->parentWidget()) {
        // The walk stops before the page itself, so the nearest tooltip on the way up wins and the
        // page's own tooltip is never shown.
        if (!widget->toolTip().isEmpty())
            return widget->toolTip();
    }
    return {};
}

} // namespace lt
