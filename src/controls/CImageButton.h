// The console's push button: an icon beside the caption and, when asked, colours of its own, a colour strip at its
// left edge, or a whole face in one colour.
#pragma once

#include "controls/CButtonEX.h"

#include <array>
#include <optional>

class QStyleOptionButton;

namespace qvhr {

class CImageButton : public CButtonEX
{
    Q_OBJECT

public:
    // "In" is while the button is pressed or checked.
    enum class ColorRole { BackgroundIn, CaptionIn, BackgroundOut, CaptionOut };

    using CButtonEX::CButtonEX;

    // Without an `out` icon the `in` icon is always shown; without an `in` icon there is none.
    void SetBitmaps(const QIcon& in, const QIcon& out = {});

    // An invalid colour gives the role back to the palette.
    void SetColor(ColorRole role, const QColor& colour);

    // Taking a cursor away leaves the hand.
    void SetBtnCursor(const std::optional<QCursor>& cursor);

    // Turns the colour strip on or off.
    void SetAlign(bool strip, const QColor& colour);

    // Turns the button into a colour swatch, or back.
    void SetImageOffset(const QColor& colour, bool swatch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStyleOptionButton Look() const;
    void PaintSwatch(QPainter& painter) const;

    QIcon m_outIcon;
    std::array<QColor, 4> m_colours;
    std::optional<QColor> m_strip;
    std::optional<QColor> m_swatch;
};

} // namespace qvhr
