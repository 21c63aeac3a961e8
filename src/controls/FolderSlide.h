// The animation of a folder switch. It only covers the bar, which has switched already and goes on taking input, and
// deletes itself when it is over.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <chrono>

namespace qvhr {

class FolderSlide : public QWidget
{
public:
    struct Motion {
        QPixmap earlier; // the bar with the earlier of the two folders open
        QPixmap later;   // and with the later one, whose headers and items are what moves
        QRect band;      // the part of the bar that differs between the two
        int from = 0;    // how far below its place `later` starts
        int to = 0;      // and ends
        int step = 0;
    };

    FolderSlide(QWidget& bar, Motion motion, std::chrono::milliseconds delay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    Motion m_motion;
    int m_offset;
};

} // namespace qvhr
