#include "platform/CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace qvhr {

namespace {

constexpr int FirstUpperByte = 0x80;

// The characters of the bytes 0x80 to 0xFF; the lower half is ASCII in every code page.
using UpperHalf = std::array<QChar, 0x80>;

UpperHalf ReadUpperHalf(CodePage codePage)
{
    QStringDecoder decoder(("cp" + QByteArray::number(static_cast<int>(codePage))).constData());
    UpperHalf characters;
    int byte = FirstUpperByte;
    for (QChar& character : characters) {
        const QString decoded = decoder.decode(QByteArray(1, static_cast<char>(byte++)));
        const bool assigned = decoded.size() == 1 && decoded.front().unicode() >= FirstUpperByte;
        character = assigned ? decoded.front() : QChar(QChar::ReplacementCharacter);
    }
    return characters;
}

const UpperHalf& UpperHalfOf(CodePage codePage)
{
    static const std::array halves{ReadUpperHalf(CodePage::CentralEuropean), ReadUpperHalf(CodePage::Cyrillic),
                                   ReadUpperHalf(CodePage::Western), ReadUpperHalf(CodePage::Greek)};
    return halves.at(static_cast<std::size_t>(codePage) - static_cast<std::size_t>(CodePage::CentralEuropean));
}

} // namespace

std::optional<char> EncodeCharacter(CodePage codePage, QChar character)
{
    if (character.unicode() < FirstUpperByte)
        return character.toLatin1();
    const UpperHalf& upper = UpperHalfOf(codePage);
    const auto found = std::find(upper.begin(), upper.end(), character);
    if (found == upper.end() || character == QChar::ReplacementCharacter)
        return std::nullopt;
    return static_cast<char>(FirstUpperByte + (found - upper.begin()));
}

QString DecodeText(CodePage codePage, QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const unsigned char byte : bytes)
        text += byte < FirstUpperByte ? QChar(byte) : UpperHalfOf(codePage)[byte - FirstUpperByte];
    return text;
}

QByteArray EncodeText(CodePage codePage, QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (!character.isLowSurrogate())
            bytes += EncodeCharacter(codePage, character).value_or('?');
    }
    return bytes;
}

} // namespace qvhr
