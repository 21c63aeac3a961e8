#include "print/pages/PagePainter.h"

#include <QPainter>

namespace qvhr {
namespace {

// In dots.
constexpr int FrameWidth = 1;
constexpr int PenWidth = 5;

// Headings and labels are tinted, so that the values stand out.
constexpr QColor HeadingTint{218, 218, 218};
constexpr QColor LabelTint{243, 243, 243};

QRect Interior(const PlacedCell& cell, const Paper& paper)
{
    return cell.frame.adjusted(paper.DotsAcross(0.25) + PenWidth, paper.DotsDown(1), 0, 0);
}

void DrawCheckBox(QPainter& painter, const Paper& paper, const FilledCell& cell)
{
    const QPoint reach(paper.DotsAcross(1), paper.DotsDown(1));
    const QPoint centre = Interior(cell, paper).center();
    const QRectF box(centre - reach, centre + reach);
    painter.setPen(QPen(Qt::black, PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.drawRect(box);
    if (cell.content == CellContent::TickedBox) {
        painter.drawPolyline(QPolygonF{{box.left() + PenWidth, box.top() + box.height() / 3},
                                       {box.left() + 2 * box.width() / 5, box.bottom() - PenWidth},
                                       {box.right() - PenWidth, box.top() + PenWidth}});
    }
}

Qt::Alignment AlignmentOf(const PlacedCell& cell)
{
    switch (cell.align) {
    case CellAlignment::Left:
        return Qt::AlignLeft;
    case CellAlignment::Right:
        return Qt::AlignRight;
    case CellAlignment::Centre:
        break;
    }
    return Qt::AlignHCenter;
}

void DrawText(QPainter& painter, const Paper& paper, const FilledCell& cell)
{
    const QFont plain = painter.font();
    if (cell.isTitle) {
        QFont bold = plain;
        bold.setBold(true);
        painter.setFont(bold);
    }
    painter.drawText(TextArea(cell, paper), AlignmentOf(cell) | Qt::AlignVCenter | Qt::TextWordWrap, cell.text);
    painter.setFont(plain);
}

} // namespace

void PrintPage(QPainter& painter, const Paper& paper, const FilledPage& page)
{
    // First, because a tint would cover half of its neighbour's frame.
    for (const FilledCell& cell : page) {
        if (!cell.text.isEmpty() && (cell.isHeading || cell.content == CellContent::FixedText))
            painter.fillRect(cell.frame, cell.isHeading ? HeadingTint : LabelTint);
    }
    for (const FilledCell& cell : page) {
        painter.setPen(QPen(Qt::black, FrameWidth));
        painter.drawRect(cell.frame);
        if (cell.content == CellContent::EmptyBox || cell.content == CellContent::TickedBox)
            DrawCheckBox(painter, paper, cell);
        else if (!cell.text.isEmpty())
            DrawText(painter, paper, cell);
    }
}

QRect TextArea(const PlacedCell& cell, const Paper& paper)
{
    return Interior(cell, paper).adjusted(paper.DotsDown(0.8), 0, -paper.DotsDown(0.4), 0);
}

} // namespace qvhr
