#include "data/PlaceAccess.h"

#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace qvhr {
namespace {

template <typename Byte>
std::span<Byte> BytesAt(std::span<Byte> item, const Place& place)
{
    if (place.offset < 0 || place.width < 1 || place.offset > std::ssize(item) - place.width)
        throw std::out_of_range("the place lies outside its item");
    return item.subspan(place.offset, place.width);
}

bool IsWord(const Place& place)
{
    if (place.storage == Storage::Text || (place.storage == Storage::Word && place.width != sizeof(std::int32_t)))
        throw std::out_of_range("the place holds no number");
    return place.storage == Storage::Word;
}

} // namespace

int LoadNumber(std::span<const std::uint8_t> item, const Place& place)
{
    const auto bytes = BytesAt(item, place);
    return IsWord(place) ? qFromLittleEndian<std::int32_t>(bytes.data()) : bytes.front();
}

void StoreNumber(std::span<std::uint8_t> item, const Place& place, int value)
{
    const auto bytes = BytesAt(item, place);
    if (IsWord(place))
        qToLittleEndian<std::int32_t>(value, bytes.data());
    else
        bytes.front() = static_cast<std::uint8_t>(value);
}

std::string LoadText(std::span<const std::uint8_t> item, const Place& place)
{
    const auto bytes = BytesAt(item, place);
    return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
}

void StoreText(std::span<std::uint8_t> item, const Place& place, std::string_view text)
{
    const auto bytes = BytesAt(item, place);
    text = text.substr(0, bytes.size());
    std::fill(std::copy(text.begin(), text.end(), bytes.begin()), bytes.end(), 0);
}

} // namespace qvhr
