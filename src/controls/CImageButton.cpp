#include "controls/CImageButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace qvhr {

namespace {

constexpr int StripWidth = 7;
constexpr int FocusInset = 3;
constexpr qreal DisabledOpacity = 0.4;

} // namespace

void CImageButton::SetBitmaps(const QIcon& in, const QIcon& out)
{
    m_outIcon = in.isNull() ? QIcon() : out;
    setIcon(in);
}

void CImageButton::SetColor(ColorRole role, const QColor& colour)
{
    m_colours.at(static_cast<std::size_t>(role)) = colour;
    update();
}

void CImageButton::SetBtnCursor(const std::optional<QCursor>& cursor)
{
    if (cursor || testAttribute(Qt::WA_SetCursor))
        setCursor(cursor.value_or(Qt::PointingHandCursor));
}

void CImageButton::SetAlign(bool strip, const QColor& colour)
{
    m_strip = strip ? std::optional(colour) : std::nullopt;
    update();
}

void CImageButton::SetImageOffset(const QColor& colour, bool swatch)
{
    m_swatch = swatch ? std::optional(colour) : std::nullopt;
    update();
}

void CImageButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    if (m_swatch) {
        PaintSwatch(painter);
        return;
    }
    painter.drawControl(QStyle::CE_PushButton, Look());
    if (m_strip)
        painter.fillRect(QRect(2, isDown() ? 3 : 2, StripWidth, height() - 4), *m_strip);
}

QStyleOptionButton CImageButton::Look() const
{
    QStyleOptionButton look;
    initStyleOption(&look);
    const bool in = isDown() || isChecked();
    if (!in && !m_outIcon.isNull())
        look.icon = m_outIcon;

    const auto colourOf = [this](ColorRole role) { return m_colours[static_cast<std::size_t>(role)]; };
    if (const QColor face = colourOf(in ? ColorRole::BackgroundIn : ColorRole::BackgroundOut); face.isValid())
        look.palette.setColor(QPalette::Button, face);
    if (const QColor caption = colourOf(in ? ColorRole::CaptionIn : ColorRole::CaptionOut);
        caption.isValid() && isEnabled())
        look.palette.setColor(QPalette::ButtonText, caption);
    return look;
}

void CImageButton::PaintSwatch(QPainter& painter) const
{
    const QColor inverse(m_swatch->rgb() ^ 0xFFFFFF);
    painter.setOpacity(isEnabled() ? 1 : DisabledOpacity);
    painter.fillRect(rect(), *m_swatch);
    painter.setPen(inverse);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());

    QPalette edges;
    edges.setColor(QPalette::Light, Qt::white);
    edges.setColor(QPalette::Dark, Qt::black);
    qDrawShadePanel(&painter, rect(), edges, isDown());

    if (hasFocus()) {
        painter.setPen(QPen(inverse, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
    }
}

} // namespace qvhr
