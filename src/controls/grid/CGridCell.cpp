#include "controls/grid/CGridCell.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/GridTextEditor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace qvhr {

namespace {

constexpr QChar SecretMask{0x25CF};

QString Elided(const QString& text, const QFontMetrics& metrics, int width)
{
    if (!text.contains('\n'))
        return metrics.elidedText(text, Qt::ElideRight, width);
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join('\n');
}

} // namespace

void CGridCell::SetText(const QString& text)
{
    m_text = text;
    Repaint();
}

void CGridCell::SetSecret(bool secret)
{
    m_secret = secret;
    Repaint();
}

void CGridCell::SetAvailability(Availability availability)
{
    m_availability = availability;
    Repaint();
}

void CGridCell::SetImage(int image)
{
    m_image = image;
    Repaint();
}

void CGridCell::SetTextClr(const QColor& colour)
{
    m_textColour = colour;
    Repaint();
}

void CGridCell::SetBackClr(const QColor& colour)
{
    m_backColour = colour;
    Repaint();
}

Qt::Alignment CGridCell::GetFormat() const
{
    if (m_format)
        return *m_format;
    return GetGrid() ? GetDefaultCell()->GetFormat() : Qt::AlignLeft | Qt::AlignVCenter;
}

void CGridCell::SetFormat(Qt::Alignment format)
{
    m_format = format & Qt::AlignVertical_Mask ? format : format | Qt::AlignVCenter;
    Repaint();
}

QFont CGridCell::GetFont() const
{
    if (m_font)
        return *m_font;
    return GetGrid() ? GetDefaultCell()->GetFont() : QFont();
}

void CGridCell::SetFont(const std::optional<QFont>& font)
{
    m_font = font;
    Repaint();
}

void CGridCell::SetTextTurn(TextTurn turn)
{
    m_turn = turn;
    Repaint();
}

int CGridCell::GetMargin() const
{
    if (m_margin)
        return *m_margin;
    return GetGrid() ? GetDefaultCell()->GetMargin() : 0;
}

void CGridCell::SetMargin(int margin)
{
    m_margin = margin;
    Repaint();
}

const CGridDefaultCell* CGridCell::GetDefaultCell() const
{
    if (!GetGrid())
        return nullptr;
    const CellStates fixed = GetGrid()->GetFixedType(GetCoords().row, GetCoords().column);
    return &GetGrid()->GetDefaultCell(fixed.testFlag(CellState::FixedRow), fixed.testFlag(CellState::FixedColumn));
}

CellValue CGridCell::GetValue() const
{
    return {.text = m_text};
}

void CGridCell::SetValue(const CellValue& value)
{
    SetText(value.text);
}

QString CGridCell::GetShownText() const
{
    if (m_availability == Availability::Blank)
        return {};
    return m_secret ? QString(m_text.size(), SecretMask) : m_text;
}

QString CGridCell::Admit(const QString& text) const
{
    return m_filter.Apply(text);
}

QSize CGridCell::GetTextExtent(const QString& text) const
{
    // One more, as a width that was rounded down would have the text elided.
    const QSize size = QFontMetrics(GetFont()).size(0, text) + QSize(1, 0);
    const QSize extent = size + QSize(4 * GetMargin(), 2 * GetMargin());
    return m_turn == TextTurn::None ? extent : extent.transposed() + QSize(0, 4 * GetMargin());
}

QSize CGridCell::GetCellExtent() const
{
    const QSize text = GetTextExtent(GetShownText());
    const QSize image = ImageSize();
    if (image.isEmpty())
        return text;
    return {text.width() + image.width() + GetMargin() + 1, std::max(text.height(), image.height())};
}

QRect CGridCell::GetTextRect(const QRect& cellRect) const
{
    const QSize image = ImageSize();
    return image.isEmpty() ? cellRect : cellRect.adjusted(image.width() + GetMargin() + 1, 0, 0, 0);
}

void CGridCell::Draw(QPainter& painter, const CellPaint& paint) const
{
    const int margin = GetMargin();
    if (const QSize image = ImageSize(); !image.isEmpty()) {
        const QRect place(paint.rect.left() + margin, paint.rect.top(), image.width(), paint.rect.height());
        GetGrid()->GetImage(m_image).paint(&painter, place);
    }
    if (m_text.isEmpty())
        return;
    painter.setFont(paint.font);
    painter.setPen(paint.textColour);
    const QRect rect = GetTextRect(paint.rect);
    if (m_turn == TextTurn::None) {
        DrawText(painter, rect);
        return;
    }
    painter.save();
    painter.translate(m_turn == TextTurn::Upwards ? rect.bottomLeft() : rect.topRight());
    painter.rotate(m_turn == TextTurn::Upwards ? -90 : 90);
    DrawText(painter, {QPoint(), rect.size().transposed()});
    painter.restore();
}

void CGridCell::DrawText(QPainter& painter, const QRect& rect) const
{
    const QRect room = TextRoom(rect);
    painter.drawText(room, GetFormat().toInt(), Elided(GetShownText(), painter.fontMetrics(), room.width()));
}

QRect CGridCell::TextRoom(const QRect& textRect) const
{
    const int inset = GetMargin() * 3 / 2;
    return textRect.adjusted(inset, 0, -inset, 0);
}

qsizetype CGridCell::TextPositionAt(const QRect& cellRect, QPoint point) const
{
    const QRect room = TextRoom(GetTextRect(cellRect));
    const QString text = GetShownText();
    const QFontMetrics metrics(GetFont());
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, GetFormat() & Qt::AlignHorizontal_Mask,
                                            {metrics.horizontalAdvance(text), room.height()}, room);
    qsizetype position = 0;
    while (position < text.size() && drawn.left() + metrics.horizontalAdvance(text.left(position + 1)) <= point.x())
        ++position;
    return position;
}

std::unique_ptr<GridEditor> CGridCell::CreateEditor(QWidget* parent) const
{
    return std::make_unique<GridTextEditor>(*this, parent);
}

QSize CGridCell::ImageSize() const
{
    return m_image >= 0 && GetGrid() && !GetGrid()->GetImage(m_image).isNull() ? GetGrid()->GetImageSize() : QSize();
}

} // namespace qvhr
