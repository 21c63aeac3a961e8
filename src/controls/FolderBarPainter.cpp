#include "controls/FolderBarPainter.h"

#include <QStyleOption>
#include <qdrawutil.h>

namespace qvhr {

namespace {

constexpr QColor Background(0, 0, 204);
constexpr QColor ItemText(255, 255, 255);
constexpr int HeaderIconSide = 16;
constexpr int HeaderGap = 5;

} // namespace

FolderBarPainter::FolderBarPainter(QWidget& bar, const FolderBarLayout& layout, const FolderBarMarks& marks)
    : m_bar(bar), m_layout(layout), m_marks(marks), m_painter(&bar)
{}

void FolderBarPainter::Paint(std::span<const FolderBarFolder> folders, const FolderBarView& view)
{
    m_painter.fillRect(m_bar.rect(), Background);
    for (int index = 0; index < std::ssize(folders); ++index)
        PaintHeader(index, folders[index]);

    m_painter.setClipRect(m_layout.inside);
    for (int index = view.firstItem; index < std::ssize(m_layout.items); ++index)
        PaintItem(index, folders[view.folder].items[index], view.smallIcons);
    PaintArrow(FolderBarHit::UpArrow, m_layout.upArrow);
    PaintArrow(FolderBarHit::DownArrow, m_layout.downArrow);
    if (m_marks.dropGap >= 0)
        PaintDropMarker();
}

void FolderBarPainter::PaintHeader(int index, const FolderBarFolder& folder)
{
    QRect rest = m_layout.headers[index];
    PaintButtonFace({FolderBarHit::Header, index}, rest);
    rest.adjust(HeaderGap, 0, -HeaderGap, 0);
    if (!folder.icon.isNull()) {
        folder.icon.paint(&m_painter, QRect(rest.left(), rest.top(), HeaderIconSide, rest.height()));
        rest.setLeft(rest.left() + HeaderIconSide + HeaderGap);
    }
    m_painter.setPen(m_bar.palette().buttonText().color());
    m_painter.drawText(rest, Qt::AlignCenter,
                       m_bar.fontMetrics().elidedText(folder.text, Qt::ElideRight, rest.width()));
}

void FolderBarPainter::PaintItem(int index, const FolderBarItem& item, bool smallIcons)
{
    const FolderBarLayout::ItemPlace& place = m_layout.items[index];
    const FolderBarHit part{FolderBarHit::Item, index};
    const bool sunken = IsPushed(part) || index == m_marks.chosenItem;
    if (sunken || m_marks.hot == part) {
        QPalette edges;
        edges.setColor(QPalette::Light, ItemText);
        edges.setColor(QPalette::Dark, Background.darker(300));
        const QBrush fill(Background.lighter(sunken ? 160 : 140));
        qDrawShadePanel(&m_painter, place.icon.adjusted(-2, -2, 2, 2), edges, sunken, 1, &fill);
    }
    item.icon.paint(&m_painter, place.icon);

    m_painter.setPen(ItemText);
    m_painter.drawText(place.label, m_layout.labelFlags,
                       smallIcons ? m_bar.fontMetrics().elidedText(item.text, Qt::ElideRight, place.label.width())
                                  : item.text);
    if (index == m_marks.focusItem && m_bar.hasFocus()) {
        m_painter.setPen(QPen(ItemText, 1, Qt::DotLine));
        m_painter.drawRect(place.label.adjusted(-1, 0, -1, 0));
    }
}

void FolderBarPainter::PaintArrow(FolderBarHit::Part part, const QRect& rect)
{
    if (rect.isNull())
        return;
    PaintButtonFace({part}, rect);
    QStyleOption arrow;
    arrow.initFrom(&m_bar);
    arrow.rect = rect;
    m_painter.drawPrimitive(part == FolderBarHit::UpArrow ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                            arrow);
}

// A line across the gap with a head at each end. At the ends of the list the heads point only towards the items.
void FolderBarPainter::PaintDropMarker()
{
    constexpr int Head = 4;
    const int y = m_layout.GapY(m_marks.dropGap);
    const int top = m_marks.dropGap > 0 ? y - Head : y;
    const int bottom = m_marks.dropGap < std::ssize(m_layout.items) ? y + Head : y;
    const int left = m_layout.inside.left() + Head;
    const int right = m_layout.inside.right() - Head;

    m_painter.setPen(ItemText);
    m_painter.setBrush(ItemText);
    m_painter.drawLine(left, y, right, y);
    m_painter.drawPolygon(QPolygon({{left, top}, {left + Head, y}, {left, bottom}}));
    m_painter.drawPolygon(QPolygon({{right, top}, {right - Head, y}, {right, bottom}}));
}

void FolderBarPainter::PaintButtonFace(FolderBarHit part, const QRect& rect)
{
    const QColor face = m_bar.palette().button().color();
    const QBrush fill(IsPushed(part) ? face.darker(115) : m_marks.hot == part ? face.lighter(106) : face);
    qDrawShadePanel(&m_painter, rect, m_bar.palette(), IsPushed(part), 1, &fill);
}

} // namespace qvhr
