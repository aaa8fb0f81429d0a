/*
 * Lays out and paints a codeplug printout on a paged device. The Layout constructor turns
 * millimetre and point sizes into device units, measures every channel column against its cells
 * and header, works out how many channel blocks fit side by side, and then plans the pages: the
 * channel rows first, split into blocks placed across and down, then each settings section flowed
 * after them. paint draws the planned pages in order, with the title and band limits at the top of
 * the first page and a page-number footer on each page. PaintPrintout returns the page count, or 0
 * when painting cannot begin or end.
 */
#include "printout/PrintoutPainter.h"

#include "printout/CodeplugPrintout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr double kTitlePoints = 12;
constexpr double kTextPoints = 6.5;
constexpr double kTablePoints = 6;
// Rows and lines a little taller than the font's em, whatever the font's own
// line spacing, so 240 channels and the settings fit two landscape pages.
constexpr double kRowPerEm = 1.15;
constexpr double kLinePerEm = 1.35;
// Millimetres per typographic point, about 0.353.
constexpr double kPointMm = 25.4 / 72;
constexpr double kCellPaddingMm = 0.8;
constexpr double kBlockGapMm = 4;
constexpr double kGapMm = 2.5;
constexpr double kLineMm = 0.1;
constexpr int kSettingColumns = 6;
// Share of each settings column taken by the label; the rest holds the bold value.
constexpr double kSettingLabelShare = 0.58;
constexpr unsigned kHeaderColour = 0xE4E4E4;

QFont printFont(int langType, double points, bool bold = false)
{
    QFont font;
    // Its character map gives every ideograph a glyph of its own, so text
    // taken from the PDF comes back as the characters printed; the window's
    // font for the script stands in where it is missing, Windows' own where
    // neither is installed.
    const bool traditional = langType == 3;
    // The families are tried in this order; langType 3 chooses the Traditional Chinese variants.
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"),
                      traditional ? QStringLiteral("Noto Sans CJK TC") : QStringLiteral("Noto Sans CJK SC"),
                      traditional ? QStringLiteral("Microsoft JhengHei") : QStringLiteral("Microsoft YaHei")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Rows first to first + count - 1 of the channel table, drawn with their header at the top-left
// corner at.
struct TableBlock {
    int first;
    int count;
    QPointF at;
};

// A settings section by its index in printout.sections, placed with its heading at y.
struct SectionAt {
    std::size_t index;
    double y;
};

struct Page {
    std::vector<TableBlock> blocks;
    std::vector<SectionAt> sections;
};

// Sizes in device units, worked out once for the device, then the pages.
class Layout {
public:
    // mm_ is device units per millimetre: at 1200 dpi, about 47.2.
    Layout(const Printout& printout, QPaintDevice& device)
        : printout_(printout)
        , mm_(device.logicalDpiY() / 25.4)
        , area_(0, 0, device.width(), device.height())
        , titleFont_(printFont(printout.langType, kTitlePoints, true))
        , textFont_(printFont(printout.langType, kTextPoints))
        , textBold_(printFont(printout.langType, kTextPoints, true))
        , tableFont_(printFont(printout.langType, kTablePoints))
        , headerFont_(printFont(printout.langType, kTablePoints, true))
        , device_(device)
    {
        titleHeight_ = QFontMetricsF(titleFont_, &device).height();
        // Heights come from point sizes, not font metrics: a line is 6.5 × 0.353 × 1.35 ≈ 3.10 mm
        // and a row 6 × 0.353 × 1.15 ≈ 2.43 mm.
        lineHeight_ = kTextPoints * kPointMm * kLinePerEm * mm_;
        rowHeight_ = kTablePoints * kPointMm * kRowPerEm * mm_;
        // Room for a two-line caption plus padding above and below.
        headerHeight_ = 2 * QFontMetricsF(headerFont_, &device).lineSpacing() + 2 * kCellPaddingMm * mm_;
        footerTop_ = area_.bottom() - lineHeight_;
        measureColumns();
        // plan needs blocks_ and the row heights, so the columns are measured first.
        plan();
    }

    int pageCount() const { return static_cast<int>(pages_.size()); }

    void paint(QPainter& painter, QPagedPaintDevice& device) const
    {
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            // The device starts with one page open, so a new page is only needed from the second
            // page on.
            if (p > 0)
                device.newPage();
            double y = area_.top();
            if (p == 0) {
                painter.setFont(titleFont_);
                painter.drawText(QRectF(area_.left(), y, area_.width(), titleHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                                 printout_.title);
                y += titleHeight_;
                painter.setFont(textFont_);
                painter.drawText(QRectF(area_.left(), y, area_.width(), lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                                 printout_.bandLimits);
            }
            for (const TableBlock& block : pages_[p].blocks)
                paintBlock(painter, block);
            for (const SectionAt& section : pages_[p].sections)
                paintSection(painter, printout_.sections[section.index], section.y);
            painter.setFont(textFont_);
            painter.drawText(QRectF(area_.left(), footerTop_, area_.width(), lineHeight_), Qt::AlignCenter,
                             printout_.pageNumber.arg(p + 1).arg(pages_.size()));
        }
    }

private:
    // Every column as wide as its widest cell; a header may take two lines.
    void measureColumns()
    {
        const QFontMetricsF cells(tableFont_, &device_);
        const QFontMetricsF header(headerFont_, &device_);
        const double padding = 2 * kCellPaddingMm * mm_;
        blockWidth_ = 0;
        for (int c = 0; c < kGridColumns; ++c) {
            double width = 0;
            for (const auto& row : printout_.channels)
                width = std::max(width, cells.horizontalAdvance(row[c]));
            const QString& caption = printout_.headers[c];
            // Wider until the caption takes at most two lines and no word of
            // it sticks out of the column.
            double headerWidth = std::max(width, header.horizontalAdvance(caption) / 2);
            // The search starts at half the caption's one-line width, aiming at two lines, and
            // widens by a quarter millimetre, or at once to the width the wrapped text needs,
            // until the caption fits in at most two lines (one unit of slack allowed).
            for (;;) {
                const QRectF needed = header.boundingRect(QRectF(0, 0, headerWidth, 1e6), Qt::TextWordWrap, caption);
                if (needed.width() <= headerWidth && needed.height() <= 2 * header.lineSpacing() + 1)
                    break;
                headerWidth = std::max(headerWidth + mm_ / 4, needed.width());
            }
            widths_[c] = std::max(width, headerWidth) + padding;
            blockWidth_ += widths_[c];
        }
        // Example: columns adding up to 300 mm on a 270 mm page are each scaled by 0.9, so one
        // block fills the width exactly.
        if (blockWidth_ > area_.width()) {
            for (double& width : widths_)
                width *= area_.width() / blockWidth_;
            blockWidth_ = area_.width();
        }
        // Each block after the first also needs one gap: on a 277 mm width with 60 mm blocks and 4
        // mm gaps, 281 / 64 ≈ 4.4 gives 4 blocks; never fewer than 1.
        blocks_ = std::max(1, static_cast<int>((area_.width() + kBlockGapMm * mm_) / (blockWidth_ + kBlockGapMm * mm_)));
    }

    double sectionHeight(const PrintoutSection& section) const
    {
        // Rows are rounded up: 13 settings take 3 rows, so the section is 4 lines tall (heading
        // included) plus one gap.
        const auto rows = (section.settings.size() + kSettingColumns - 1) / kSettingColumns;
        return lineHeight_ * static_cast<double>(rows + 1) + kGapMm * mm_;
    }

    void plan()
    {
        pages_.emplace_back();
        // The first page's table starts below the title, the band-limits line and a gap.
        double y = area_.top() + titleHeight_ + lineHeight_ + kGapMm * mm_;
        const int total = static_cast<int>(printout_.channels.size());
        int next = 0;
        while (next < total) {
            // Rows that fit between the block header and a gap above the footer; with none, the
            // rows move to a new page.
            const int fits = static_cast<int>((footerTop_ - kGapMm * mm_ - y - headerHeight_) / rowHeight_);
            if (fits < 1) {
                pages_.emplace_back();
                y = area_.top();
                continue;
            }
            // The last page's rows are shared out evenly between its blocks.
            const int left = total - next;
            // Example: 50 rows fit, there are 4 blocks and 130 rows are left; 130 < 200, so each
            // block takes ceil(130 / 4) = 33 and the last one the remaining 31. Otherwise every
            // block takes a full 50.
            const int perBlock = left < fits * blocks_ ? (left + blocks_ - 1) / blocks_ : fits;
            for (int b = 0; b < blocks_ && next < total; ++b) {
                const int count = std::min(perBlock, total - next);
                pages_.back().blocks.push_back({next, count, QPointF(area_.left() + b * (blockWidth_ + kBlockGapMm * mm_), y)});
                next += count;
            }
            // y moves below the block with the most rows, which is perBlock.
            y += headerHeight_ + perBlock * rowHeight_ + kGapMm * mm_;
            // A page of full blocks leaves no room, so further rows start a new page.
            if (next < total) {
                pages_.emplace_back();
                y = area_.top();
            }
        }
        for (std::size_t s = 0; s < printout_.sections.size(); ++s) {
            const double height = sectionHeight(printout_.sections[s]);
            // A section that would reach the footer goes to a new page, unless the current page is
            // still empty; then it stays, so an oversized section is still placed once.
            if (y + height > footerTop_ && (!pages_.back().blocks.empty() || !pages_.back().sections.empty())) {
                pages_.emplace_back();
                y = area_.top();
            }
            pages_.back().sections.push_back({s, y});
            y += height;
        }
    }

    void paintBlock(QPainter& painter, const TableBlock& block) const
    {
        const QPen grid(QColor(Qt::gray), kLineMm * mm_);
        const double padding = kCellPaddingMm * mm_;
        double x = block.at.x();
        painter.setFont(headerFont_);
        for (int c = 0; c < kGridColumns; ++c) {
            const QRectF cell(x, block.at.y(), widths_[c], headerHeight_);
            painter.fillRect(cell, QColor::fromRgb(kHeaderColour));
            painter.setPen(grid);
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(padding, padding, -padding, -padding), Qt::AlignCenter | Qt::TextWordWrap,
                             printout_.headers[c]);
            x += widths_[c];
        }
        painter.setFont(tableFont_);
        const QFontMetricsF metrics(tableFont_, &device_);
        for (int r = 0; r < block.count; ++r) {
            const auto& row = printout_.channels[static_cast<std::size_t>(block.first + r)];
            const double y = block.at.y() + headerHeight_ + r * rowHeight_;
            x = block.at.x();
            // Shading is decided from the channel number in the row, not from its position in the
            // block.
            const bool odd = IsOddGridRow(row[kColNumber].toInt());
            for (int c = 0; c < kGridColumns; ++c) {
                const QRectF cell(x, y, widths_[c], rowHeight_);
                if (odd)
                    painter.fillRect(cell, QColor::fromRgb(kOddRowColour));
                painter.setPen(grid);
                painter.drawRect(cell);
                painter.setPen(Qt::black);
                // Text wider than the column less one padding is cut with an ellipsis.
                painter.drawText(cell, Qt::AlignCenter, metrics.elidedText(row[c], Qt::ElideRight, widths_[c] - padding));
                x += widths_[c];
            }
        }
    }

    void paintSection(QPainter& painter, const PrintoutSection& section, double y) const
    {
        painter.setPen(Qt::black);
        painter.setFont(textBold_);
        painter.drawText(QRectF(area_.left(), y, area_.width(), lineHeight_), Qt::AlignLeft | Qt::AlignVCenter, section.heading);
        const double columnWidth = area_.width() / kSettingColumns;
        const double labelWidth = columnWidth * kSettingLabelShare;
        const QFontMetricsF label(textFont_, &device_);
        const QFontMetricsF value(textBold_, &device_);
        for (std::size_t i = 0; i < section.settings.size(); ++i) {
            const ShownSetting& setting = section.settings[i];
            const double x = area_.left() + static_cast<double>(i % kSettingColumns) * columnWidth;
            const double top = y + lineHeight_ * static_cast<double>(i / kSettingColumns + 1);
            painter.setFont(textFont_);
            painter.drawText(QRectF(x, top, labelWidth, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                             label.elidedText(setting.label, Qt::ElideRight, labelWidth - mm_));
            painter.setFont(textBold_);
            painter.drawText(QRectF(x + labelWidth, top, columnWidth - labelWidth, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                             value.elidedText(setting.value, Qt::ElideRight, columnWidth - labelWidth - mm_));
        }
    }

    const Printout& printout_;
    double mm_;
    QRectF area_;
    QFont titleFont_, textFont_, textBold_, tableFont_, headerFont_;
    QPaintDevice& device_;
    double titleHeight_ = 0, lineHeight_ = 0, rowHeight_ = 0, headerHeight_ = 0, footerTop_ = 0;
    std::array<double, kGridColumns> widths_{};
    double blockWidth_ = 0;
    int blocks_ = 1;
    std::vector<Page> pages_;
};

} // namespace

int PaintPrintout(const Printout& printout, QPagedPaintDevice& device)
{
    QPainter painter;
    // Nothing is painted when the device cannot be opened for painting, and 0 pages are reported.
    if (!painter.begin(&device))
        return 0;
    const Layout layout(printout, device);
    layout.paint(painter, device);
    // The pages count only when the painter also finishes cleanly.
    return painter.end() ? layout.pageCount() : 0;
}

} // namespace lt
