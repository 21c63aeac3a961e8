// The number under a message, by which a user's report is traced to the place that raised it.
#pragma once

#include "base/FileResult.h"

#include <QString>

#include <cstdint>

namespace qvhr {

class MessageCode
{
public:
    // A fixed code: MessageCode{0x012F6101}.
    constexpr explicit MessageCode(std::uint32_t value) : m_value(value) {}

    // The code of a failed exchange: "00", the status (a number or an enumerator) and the place.
    template <typename StatusWord>
    static constexpr MessageCode FromStatus(StatusWord status, std::uint16_t place)
    {
        return MessageCode((static_cast<std::uint32_t>(status) << ReasonShift) | place);
    }

    // The code of a failed file operation: "01", the result and the place.
    static constexpr MessageCode FromFileResult(FileResult result, std::uint16_t place)
    {
        return MessageCode(ConsoleOrigin | (static_cast<std::uint32_t>(result) << ReasonShift) | place);
    }

    constexpr std::uint32_t Value() const { return m_value; }

    // Eight upper-case hexadecimal digits.
    QString ToString() const { return QString::asprintf("%08X", m_value); }

    friend constexpr bool operator==(MessageCode, MessageCode) = default;

private:
    static constexpr int ReasonShift = 16;
    static constexpr std::uint32_t ConsoleOrigin = 0x01000000;

    std::uint32_t m_value;
};

} // namespace qvhr
