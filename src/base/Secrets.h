// The programs whose values are passwords or access codes, and how they are hidden in logs.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <array>
#include <string_view>

namespace qvhr {

// As they begin a command, without the kind letter.
inline constexpr std::array<std::string_view, 10> SecretPrograms{"002", "381", "382",  "383",   "384",
                                                                 "512", "625", "SN70", "SN77*", "PP7"};

inline constexpr char SecretMask = '*';

constexpr bool IsSecretProgram(std::string_view program)
{
    return std::find(SecretPrograms.begin(), SecretPrograms.end(), program) != SecretPrograms.end();
}

// The same bytes with the values of every secret command or reply masked: "625E01/1234/" gives "625E01/****/".
// The commands may stand anywhere, several in a block or inside a frame; one that is cut off is masked to the end.
QByteArray MaskSecrets(QByteArrayView bytes);

} // namespace qvhr
