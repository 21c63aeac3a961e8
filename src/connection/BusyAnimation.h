// A PC and a PBX with data running between them, for the time that a transfer takes.
#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace qvhr {

class BusyAnimation : public QWidget
{
public:
    enum class Direction { FromPbx, ToPbx };

    explicit BusyAnimation(Direction direction, QWidget* parent = nullptr);

    // It runs while it is shown, or until it is stopped.
    void Stop();

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintData(QPainter& painter) const;

    Direction m_direction;
    QVariantAnimation m_phase;
};

} // namespace qvhr
