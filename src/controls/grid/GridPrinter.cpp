#include "controls/grid/GridPrinter.h"

#include "base/TextTable.h"
#include "controls/grid/CGridControl.h"
#include "texts/Grid.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

namespace qvhr {

namespace {

constexpr int HeaderLines = 2;
constexpr int FooterLines = 2;
constexpr int GapLines = 1;
constexpr int MarginCharacters = 4;

using SizeOf = int (CGridControl::*)(int) const;

int Sum(const CGridControl& grid, SizeOf size, int first, int end)
{
    int sum = 0;
    for (int index = first; index < end; ++index)
        sum += (grid.*size)(index);
    return sum;
}

std::vector<int> Breaks(const CGridControl& grid, SizeOf size, int fixed, int count, int room)
{
    room -= Sum(grid, size, 0, fixed);
    std::vector<int> breaks{fixed};
    int used = 0;
    for (int index = fixed; index < count; ++index) {
        if (used > 0 && used + (grid.*size)(index) > room) {
            breaks.push_back(index);
            used = 0;
        }
        used += (grid.*size)(index);
    }
    breaks.push_back(count);
    return breaks;
}

QString TitleOf(const QWidget* widget)
{
    while (widget && widget->windowTitle().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->windowTitle() : QString();
}

// Invalid for bare paper.
QColor PrintedBackColour(const CGridCell& cell)
{
    const QColor own = cell.GetBackClr();
    const QColor shared = cell.GetDefaultCell()->GetBackClr();
    if (!cell.IsFixed())
        return own == shared ? QColor() : own;
    if (own.isValid())
        return own;
    return shared.isValid() ? shared : QColor(Qt::lightGray).lighter(120);
}

// A cell's own text colour is meant for its own background; on bare paper it might not show.
QColor PrintedTextColour(const CGridCell& cell)
{
    if (cell.GetBackClr().isValid() && cell.GetTextClr().isValid())
        return cell.GetTextClr();
    const QColor shared = cell.GetDefaultCell()->GetTextClr();
    return shared.isValid() ? shared : Qt::black;
}

// A printer of two colours would turn a light one into white.
QColor Darkened(const QColor& colour)
{
    return {colour.red() * 30 / 100, colour.green() * 59 / 100, colour.blue() * 11 / 100};
}

} // namespace

GridPrinter::GridPrinter(const CGridControl& grid, const TextTable& texts, Scale scale)
    : m_grid(grid), m_texts(texts), m_scale(scale), m_font("Arial")
{
    m_font.setPixelSize(10);
    m_font.setBold(true);
}

int GridPrinter::BeginPrinting(const QPaintDevice& device)
{
    const QFontMetrics metrics(m_font);
    const int margin = MarginCharacters * metrics.averageCharWidth();
    m_lineHeight = metrics.height();
    m_twoColours = device.colorCount() == 2;

    const QSizeF paper(device.width(), device.height());
    const int gridWidth = Sum(m_grid, &CGridControl::GetColumnWidth, 0, m_grid.GetColumnCount());
    const double pixelsPerDot = m_scale == Scale::FitWidth ? (gridWidth + 2 * margin) / paper.width()
                                                           : 0.75 * m_grid.logicalDpiX() / device.logicalDpiX();
    m_page = (paper * pixelsPerDot).toSize();
    m_content = QRect(QPoint(), m_page).adjusted(margin, 0, -margin, 0);

    const int bodyHeight = m_page.height() - (HeaderLines + 2 * GapLines + FooterLines) * m_lineHeight;
    m_rowBreaks =
        Breaks(m_grid, &CGridControl::GetRowHeight, m_grid.GetFixedRowCount(), m_grid.GetRowCount(), bodyHeight);
    m_columnBreaks = Breaks(m_grid, &CGridControl::GetColumnWidth, m_grid.GetFixedColumnCount(),
                            m_grid.GetColumnCount(), m_content.width());
    return PageCount();
}

void GridPrinter::PrintPage(QPainter& painter, int page) const
{
    if (page < 1 || page > PageCount())
        return;
    painter.save();
    painter.setWindow(QRect(QPoint(), m_page));
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    PrintHeader(painter);
    PrintFooter(painter, page);

    const CGridCellRange body = CellsOfPage(page);
    const int lastFixedRow = m_grid.GetFixedRowCount() - 1;
    const int lastFixedColumn = m_grid.GetFixedColumnCount() - 1;
    const QPoint corner(m_content.left(), (HeaderLines + GapLines) * m_lineHeight);
    const QSize headings = PrintCells(painter, corner, {0, 0, lastFixedRow, lastFixedColumn});
    const QPoint across(headings.width(), 0);
    const QPoint down(0, headings.height());
    PrintCells(painter, corner + across, {0, body.minColumn, lastFixedRow, body.maxColumn});
    PrintCells(painter, corner + down, {body.minRow, 0, body.maxRow, lastFixedColumn});
    PrintCells(painter, corner + across + down, body);
    painter.restore();
}

CGridCellRange GridPrinter::CellsOfPage(int page) const
{
    if (page < 1 || page > PageCount())
        return {};
    const auto [down, across] = std::div(page - 1, static_cast<int>(m_columnBreaks.size()) - 1);
    return {m_rowBreaks[down], m_columnBreaks[across], m_rowBreaks[down + 1] - 1, m_columnBreaks[across + 1] - 1};
}

int GridPrinter::PageCount() const
{
    return m_rowBreaks.empty() ? 0 : static_cast<int>((m_rowBreaks.size() - 1) * (m_columnBreaks.size() - 1));
}

void GridPrinter::PrintHeader(QPainter& painter) const
{
    const QRect rect(m_content.topLeft(), QSize(m_content.width(), HeaderLines * m_lineHeight));
    painter.drawText(rect, Qt::AlignCenter, TitleOf(&m_grid));
    painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, QGuiApplication::applicationDisplayName());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void GridPrinter::PrintFooter(QPainter& painter, int page) const
{
    QRect rect = m_content;
    rect.setTop(m_page.height() - FooterLines * m_lineHeight);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, m_texts.Format(text::GridPageOfPages, page, PageCount()));
    painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

// Returns the room that the cells took. A merged cell is cut off at their edge.
QSize GridPrinter::PrintCells(QPainter& painter, QPoint origin, CGridCellRange cells) const
{
    const auto rectOf = [&](CGridCellRange area) {
        const auto x = [&](int column) { return Sum(m_grid, &CGridControl::GetColumnWidth, cells.minColumn, column); };
        const auto y = [&](int row) { return Sum(m_grid, &CGridControl::GetRowHeight, cells.minRow, row); };
        return QRect(origin + QPoint(x(area.minColumn), y(area.minRow)),
                     origin + QPoint(x(std::min(area.maxColumn, cells.maxColumn) + 1) - 1,
                                     y(std::min(area.maxRow, cells.maxRow) + 1) - 1));
    };
    cells.ForEach([&](CGridCellPos position) {
        const CGridCell& cell = *m_grid.GetCell(position.row, position.column);
        const CGridCellRange area =
            cell.IsMerged() ? cell.GetMergeRange() : CGridCellRange::Between(position, position);
        if (position == CGridCellPos{std::max(area.minRow, cells.minRow), std::max(area.minColumn, cells.minColumn)})
            PrintCell(painter, area.TopLeft(), rectOf(area));
    });
    return rectOf(cells).size();
}

// Only the text and the image go on paper, not the boxes and buttons that are there for editing.
void GridPrinter::PrintCell(QPainter& painter, CGridCellPos position, const QRect& rect) const
{
    if (rect.isEmpty())
        return;
    const CGridCell& cell = *m_grid.GetCell(position.row, position.column);
    const QColor back = PrintedBackColour(cell);
    painter.setBrush(back.isValid() ? QBrush(back) : QBrush());
    painter.setPen(Qt::black);
    painter.drawRect(rect);

    const QColor text = m_twoColours && !back.isValid() ? Darkened(PrintedTextColour(cell)) : PrintedTextColour(cell);
    QFont font = cell.GetFont();
    font.setPixelSize(QFontInfo(font).pixelSize());
    cell.CGridCell::Draw(painter, {.rect = rect, .font = font, .textColour = text});
}

} // namespace qvhr
