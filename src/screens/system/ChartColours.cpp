#include "screens/system/ChartColours.h"

#include "base/Settings.h"

namespace qvhr {

namespace {

constexpr std::array Settings{&setting::DayColor, &setting::NightColor, &setting::LunchColor};

// A setting holds its colour as 0x00BBGGRR.
QColor FromSetting(std::uint32_t value)
{
    return {qBlue(value), qGreen(value), qRed(value)};
}

std::uint32_t ToSetting(const QColor& colour)
{
    return qRgba(colour.blue(), colour.green(), colour.red(), 0);
}

} // namespace

ChartColours ChartColours::Load()
{
    ChartColours colours;
    for (std::size_t index = 0; index < Settings.size(); ++index) {
        const auto value = ReadSetting(*Settings[index]);
        if (!value)
            break;
        colours.m_colours[index] = FromSetting(*value);
    }
    return colours;
}

void ChartColours::Save() const
{
    for (std::size_t index = 0; index < Settings.size(); ++index) {
        if (!WriteSetting(*Settings[index], ToSetting(m_colours[index])))
            break;
    }
}

} // namespace qvhr
