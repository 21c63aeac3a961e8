#include "framework/CAppSettings.h"

#include "base/Settings.h"

#include <QFontDatabase>

#include <algorithm>
#include <cstdlib>

namespace qvhr {

namespace {

constexpr int StandardHeight = 12;

// The fields of the setting Font that have a meaning on this desktop.
enum FontField { Height = 0, Weight = 4, Italic = 5, Underline = 6, StrikeOut = 7, Face = 13 };

// Heights are given in pixels at 96 dots per inch, and scale with the display from there.
void SetHeight(QFont& font, int pixels)
{
    font.setPointSizeF(pixels * 72.0 / 96.0);
}

QFont MakeFont(const QString& description)
{
    constexpr int LargestHeight = 200;
    constexpr int LargestWeight = 1000;
    const QStringList fields = description.split(':');
    const auto number = [&](FontField field) { return fields.value(field).toInt(); };

    QFont font(fields.value(Face).isEmpty() ? "Arial" : fields.value(Face));
    font.setStyleHint(QFont::SansSerif);
    const int height = std::abs(std::clamp(number(Height), -LargestHeight, LargestHeight));
    SetHeight(font, height != 0 ? height : StandardHeight);
    if (number(Weight) > 0)
        font.setWeight(static_cast<QFont::Weight>(std::min(number(Weight), LargestWeight)));
    font.setItalic(number(Italic) != 0);
    font.setUnderline(number(Underline) != 0);
    font.setStrikeOut(number(StrikeOut) != 0);
    return font;
}

} // namespace

CAppSettings::CAppSettings()
    : m_codePage(CodePageForModel(static_cast<ModelCode>(ReadSetting(setting::Model).value_or(0)))),
      m_font(MakeFont(ReadSetting(setting::Font).value_or(QString()))),
      m_smallFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
{
    SetHeight(m_smallFont, StandardHeight);
}

} // namespace qvhr
