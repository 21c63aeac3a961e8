#include "base/Scrambler.h"

#include "base/Bytes.h"
#include "base/Settings.h"

namespace qvhr {

namespace {

constexpr int NibbleBits = 4;
constexpr int NibbleMask = 0x0F;
constexpr int LetterBase = 0x40;

// Stored texts depend on this very sequence, so no library's generator will do.
class KeyStream
{
public:
    explicit KeyStream(std::uint32_t seed) : m_state(seed) {}

    std::uint8_t Next()
    {
        m_state = m_state * Multiplier + Increment;
        return static_cast<std::uint8_t>(m_state >> LowestKeyBit);
    }

private:
    static constexpr std::uint32_t Multiplier = 214013;
    static constexpr std::uint32_t Increment = 2531011;
    static constexpr int LowestKeyBit = 23;

    std::uint32_t m_state;
};

} // namespace

std::uint32_t ScramblerSeed()
{
    return ReadSetting(setting::ScramblerSeed).value_or(InitialScramblerSeed);
}

QByteArray ScrambleText(QByteArrayView text, std::uint32_t seed)
{
    KeyStream keys(seed);
    QByteArray scrambled;
    for (const std::uint8_t byte : UpToNul(text)) {
        const int mixed = byte ^ keys.Next();
        scrambled += static_cast<char>(LetterBase | (mixed >> NibbleBits));
        scrambled += static_cast<char>(LetterBase | (mixed & NibbleMask));
    }
    return scrambled;
}

QByteArray UnscrambleText(QByteArrayView scrambled, std::uint32_t seed)
{
    KeyStream keys(seed);
    const QByteArray letters = UpToNul(scrambled);
    QByteArray text;
    for (qsizetype index = 0; index + 1 < letters.size(); index += 2) {
        const int mixed = ((letters[index] & NibbleMask) << NibbleBits) | (letters[index + 1] & NibbleMask);
        text += static_cast<char>(mixed ^ keys.Next());
    }
    return text;
}

} // namespace qvhr
