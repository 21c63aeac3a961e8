#include "controls/FolderSlide.h"

#include <QPainter>

namespace qvhr {

FolderSlide::FolderSlide(QWidget& bar, Motion motion, std::chrono::milliseconds delay)
    : QWidget(&bar), m_motion(std::move(motion)), m_offset(m_motion.from)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(bar.rect());
    show();
    startTimer(delay);
}

void FolderSlide::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(m_motion.band);
    painter.drawPixmap(0, 0, m_motion.earlier);
    painter.setClipRect(m_motion.band.adjusted(0, m_offset, 0, 0));
    painter.drawPixmap(0, m_offset, m_motion.later);
}

void FolderSlide::timerEvent(QTimerEvent*)
{
    m_offset += std::clamp(m_motion.to - m_offset, -m_motion.step, m_motion.step);
    if (m_offset == m_motion.to)
        deleteLater();
    update();
}

} // namespace qvhr
