/*
 * Shows the differences of a comparison in a read-only grid with four columns: where, field, this
 * codeplug's value and the file's value. Each difference's place is stored in places_ at the same
 * index as its row. Double-clicking a row emits showDifference with that place, so the owner can
 * jump to the difference while the dialog stays open.
 */
#include "app/TCompareDlg.h"

#include "ui/AppLang.h"
#include "ui/AddedTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lt {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 420;

QTableWidgetItem* cell(const QString& text)
{
    // The cell can be selected but not edited, because ItemIsEditable is left out of the flags.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// The grid is created with one row per difference, so the loop below fills rows by index without
// inserting any.
TCompareDlg::TCompareDlg(const std::vector<ShownDifference>& differences, const QString& fileName, QWidget* parent)
    : QDialog(parent)
    , sgDifferences(new QTableWidget(static_cast<int>(differences.size()), 4, this))
    , OKBtn(new QPushButton(this))
{
    setObjectName(QStringLiteral("TCompareDlg"));
    setWindowTitle(AddedText(Added::CompareTitle).arg(fileName));
    resize(kWidth, kHeight);
    sgDifferences->setObjectName(QStringLiteral("sgDifferences"));
    sgDifferences->setHorizontalHeaderLabels({AddedText(Added::ChannelColumn), AddedText(Added::FieldColumn),
                                              AddedText(Added::ThisCodeplugColumn), AddedText(Added::FileColumn)});
    sgDifferences->verticalHeader()->hide();
    sgDifferences->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDifferences->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDifferences->horizontalHeader()->setStretchLastSection(true);

    const QString vfo = AddedText(Added::VfoSide);
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const DifferencePlace& place = differences[i].place;
        const int row = static_cast<int>(i);
        // The first column shows the channel number when channel is above zero, for example 12
        // gives "12". Otherwise it shows the VFO text with place.vfo filled in, or stays empty
        // when vfo is null.
        const QString where = place.channel > 0 ? QString::number(place.channel) : place.vfo.isNull() ? QString() : vfo.arg(place.vfo);
        sgDifferences->setItem(row, 0, cell(where));
        sgDifferences->setItem(row, 1, cell(differences[i].caption));
        sgDifferences->setItem(row, 2, cell(differences[i].first));
        sgDifferences->setItem(row, 3, cell(differences[i].second));
        // Rows are never reordered in this code, so row i and places_[i] always describe the same
        // difference.
        places_.push_back(place);
    }
    // Widths are fitted after all cells are filled; the last column still stretches to the
    // dialog's width.
    sgDifferences->resizeColumnsToContents();
    connect(sgDifferences, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { sgDifferencesDblClick(row); });

    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setText(MainText(153));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgDifferences);
    layout->addLayout(buttons);
}

void TCompareDlg::sgDifferencesDblClick(int row)
{
    // A row outside places_ is ignored, so no out-of-range place is emitted.
    if (row >= 0 && row < static_cast<int>(places_.size()))
        emit showDifference(places_[static_cast<std::size_t>(row)]);
}

} // namespace lt
