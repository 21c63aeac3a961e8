// The one-byte code pages in which PBX texts and the console's files are kept.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qvhr {

enum class CodePage { CentralEuropean = 1250, Cyrillic = 1251, Western = 1252, Greek = 1253 };

// One character for each byte.
QString DecodeText(CodePage codePage, QByteArrayView bytes);

// The byte of one character, or nothing when the code page lacks it.
std::optional<char> EncodeCharacter(CodePage codePage, QChar character);

// One byte for each character; a character that the code page lacks becomes '?'.
QByteArray EncodeText(CodePage codePage, QStringView text);

} // namespace qvhr
