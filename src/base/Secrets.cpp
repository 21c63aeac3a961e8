#include "base/Secrets.h"

namespace qvhr {

namespace {

constexpr auto NotFound = std::string_view::npos;
constexpr char ValueDelimiter = '/';

// Where the values begin, when a kind letter, an index and the delimiter follow the program that ends at `position`.
std::size_t FindValues(std::string_view text, std::size_t position)
{
    if (position >= text.size() || text[position] < 'A' || text[position] > 'Z')
        return NotFound;
    const std::size_t delimiter = text.find_first_not_of("0123456789*", position + 1);
    return delimiter != NotFound && text[delimiter] == ValueDelimiter ? delimiter + 1 : NotFound;
}

} // namespace

QByteArray MaskSecrets(QByteArrayView bytes)
{
    // The search is in the unmasked text: a name that looks like a secret's header must not hide a real one.
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    QByteArray masked = bytes.toByteArray();
    for (const std::string_view program : SecretPrograms) {
        for (auto start = text.find(program); start != NotFound; start = text.find(program, start + 1)) {
            const std::size_t values = FindValues(text, start + program.size());
            if (values == NotFound)
                continue;
            const std::size_t end = std::min(text.find(ValueDelimiter, values), text.size());
            std::fill(masked.begin() + values, masked.begin() + end, SecretMask);
        }
    }
    return masked;
}

} // namespace qvhr
