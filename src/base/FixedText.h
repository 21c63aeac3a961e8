// A text in a field of fixed width, padded with NUL, for records whose layout is fixed.
#pragma once

#include <QByteArray>

#include <algorithm>

namespace qvhr {

template <int Width>
struct FixedText {
    // Cuts the text so that its NUL fits.
    FixedText& operator=(const QByteArray& text)
    {
        const auto length = std::min<qsizetype>(text.size(), Width - 1);
        std::fill(std::copy_n(text.begin(), length, bytes), bytes + Width, '\0');
        return *this;
    }

    QByteArray Text() const { return QByteArray(bytes, std::find(bytes, bytes + Width, '\0') - bytes); }
    bool operator==(const FixedText&) const = default;

    char bytes[Width] = {};
};

} // namespace qvhr
