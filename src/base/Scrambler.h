// Keeps programmer codes and passwords from being read off the disk at a glance. It is no encryption.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace qvhr {

// The setting ScramblerSeed, or the value that a first start gives it.
std::uint32_t ScramblerSeed();

// Two characters from '@' to 'O' for each byte up to the first zero.
QByteArray ScrambleText(QByteArrayView text, std::uint32_t seed = ScramblerSeed());

// A last character without a partner is ignored.
QByteArray UnscrambleText(QByteArrayView scrambled, std::uint32_t seed = ScramblerSeed());

} // namespace qvhr
