#include "controls/CBitmapStatic.h"

#include <QImage>

namespace qvhr {

void CBitmapStatic::SetBitmap(const QPixmap& bitmap)
{
    constexpr QRgb Magenta = qRgb(255, 0, 255);
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == Magenta)
                image.setPixelColor(x, y, Qt::transparent);
        }
    }
    setPixmap(QPixmap::fromImage(image));
}

} // namespace qvhr
