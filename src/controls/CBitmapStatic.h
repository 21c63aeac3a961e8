// A picture whose magenta pixels let the window's background show through.
#pragma once

#include <QLabel>

namespace qvhr {

class CBitmapStatic : public QLabel
{
public:
    using QLabel::QLabel;

    void SetBitmap(const QPixmap& bitmap);
};

} // namespace qvhr
