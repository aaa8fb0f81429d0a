#pragma once

#include "editor/ShownDifferences.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTableWidget;

namespace lt {

// The differences between the program's codeplug and a file, one a row, in
// the window's words: channel (or frequency-mode side), the caption of the
// field's control, this codeplug's value and the file's value as the control
// shows them. Double-clicking a row asks the main window to show where
// that field is edited; the dialog stays open.
class TCompareDlg : public QDialog {
    Q_OBJECT
public:
    TCompareDlg(const std::vector<ShownDifference>& differences, const QString& fileName, QWidget* parent);

    QTableWidget* sgDifferences;
    QPushButton* OKBtn;

    // Double-click of a row.
    void sgDifferencesDblClick(int row);

signals:
    void showDifference(const DifferencePlace& place);

private:
    std::vector<DifferencePlace> places_;
};

} // namespace lt
