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

    // The same with the status in decimal, which takes a ninth digit from 100 on.
    template <typename StatusWord>
    static constexpr MessageCode FromDecimalStatus(StatusWord status, std::uint16_t place)
    {
        const auto number = static_cast<std::uint32_t>(status);
        MessageCode code = FromStatus(number / 100 * 0x100 + number / 10 % 10 * 0x10 + number % 10, place);
        code.m_digits += number >= 100 ? 1 : 0;
        return code;
    }

    // The code of a failed file operation: "01", the result and the place.
    static constexpr MessageCode FromFileResult(FileResult result, std::uint16_t place)
    {
        return MessageCode(ConsoleOrigin | (CodeNumber(result) << ReasonShift) | place);
    }

    constexpr std::uint32_t Value() const { return m_value; }

    // In upper case, with its leading zeros.
    QString ToString() const { return QString::asprintf("%0*X", m_digits, m_value); }

    friend constexpr bool operator==(MessageCode, MessageCode) = default;

private:
    static constexpr int ReasonShift = 16;
    static constexpr std::uint32_t ConsoleOrigin = 0x01000000;

    std::uint32_t m_value;
    int m_digits = 8;
};

} // namespace qvhr
