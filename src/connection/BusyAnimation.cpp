#include "connection/BusyAnimation.h"

#include "controls/Icons.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace qvhr {

namespace {

constexpr int IconSize = 48;
constexpr int LineLength = 176;
constexpr int Dots = 7;
constexpr qreal DotRadius = 3.5;
constexpr int MillisecondsPerStep = 400;

} // namespace

BusyAnimation::BusyAnimation(Direction direction, QWidget* parent) : QWidget(parent), m_direction(direction)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_phase.setStartValue(0.0);
    m_phase.setEndValue(1.0);
    m_phase.setDuration(MillisecondsPerStep);
    m_phase.setLoopCount(-1);
    connect(&m_phase, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void BusyAnimation::Stop()
{
    m_phase.stop();
    update();
}

QSize BusyAnimation::sizeHint() const
{
    return {2 * IconSize + LineLength, IconSize};
}

void BusyAnimation::showEvent(QShowEvent*)
{
    m_phase.start();
}

void BusyAnimation::hideEvent(QHideEvent*)
{
    m_phase.stop();
}

void BusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Icon("computer").paint(&painter, 0, 0, IconSize, IconSize);
    Icon("pbx").paint(&painter, IconSize + LineLength, 0, IconSize, IconSize);
    if (m_phase.state() == QAbstractAnimation::Running)
        PaintData(painter);
}

void BusyAnimation::PaintData(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Active, QPalette::Highlight));
    for (int dot = 0; dot < Dots; ++dot) {
        const qreal travelled = (dot + m_phase.currentValue().toReal()) / Dots;
        const qreal fromPc = m_direction == Direction::ToPbx ? travelled : 1 - travelled;
        // The dots fade in and out, so that none pops up at either end.
        painter.setOpacity(std::sin(travelled * std::numbers::pi));
        painter.drawEllipse(QPointF(IconSize + fromPc * LineLength, IconSize / 2.0), DotRadius, DotRadius);
    }
}

} // namespace qvhr
