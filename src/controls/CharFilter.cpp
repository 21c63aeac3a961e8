#include "controls/CharFilter.h"

#include <QLocale>

#include <optional>

namespace qvhr {

namespace {

// The East Asian scripts begin here, and nothing from here on has a place in a single-byte code page.
constexpr char16_t FirstDoubleByte = 0x2E80;

QChar DecimalSeparator()
{
    return QLocale().decimalPoint().front();
}

// The form in which the character is kept, or nothing when no class of the mask admits it.
std::optional<QChar> KeptForm(CharMask mask, QChar character)
{
    if (character.unicode() >= FirstDoubleByte || character.category() == QChar::Other_Control)
        return std::nullopt;
    if (mask == CharMask::Any)
        return character;

    const auto among = [&](CharMask classes, QStringView members) {
        return Has(mask, classes) && members.contains(character);
    };
    if (among(CharMask::Hex, u"abcdefABCDEF") || among(CharMask::Pause, u"pP") || among(CharMask::Flash, u"fF"))
        return character.toUpper();
    if (among(CharMask::Wildcard, u"xX"))
        return character.toLower();
    if (among(CharMask::Digits | CharMask::Hex, u"0123456789") || among(CharMask::Star, u"*") ||
        among(CharMask::Hash, u"#") || among(CharMask::Hyphen, u"-") || among(CharMask::Brackets, u"[]") ||
        (Has(mask, CharMask::Decimal) && character == DecimalSeparator()))
        return character;
    return std::nullopt;
}

// Whether an admitted character may follow the text kept so far.
bool MayFollow(const CharFilter& filter, const QString& kept, QChar character)
{
    if (filter.mask == CharMask::Any)
        return true;
    if (Has(filter.mask, CharMask::Decimal) && character == DecimalSeparator())
        return !kept.contains(character);
    return filter.leadingMarks || !kept.isEmpty() || !QStringView(u"-[]").contains(character);
}

// The kept form of an admitted character.
std::optional<QChar> Admitted(const CharFilter& filter, QChar character)
{
    std::optional<QChar> form = KeptForm(filter.mask, character);
    if (form && filter.holds && !filter.holds(*form))
        return std::nullopt;
    return form;
}

} // namespace

bool CharFilter::Admits(QChar character) const
{
    return Admitted(*this, character).has_value();
}

QString CharFilter::Clean(QStringView text) const
{
    QString kept;
    for (const QChar character : text) {
        if (const auto form = Admitted(*this, character); form && MayFollow(*this, kept, *form))
            kept += *form;
    }
    return kept;
}

QString CharFilter::Apply(QStringView text) const
{
    return maxLength > 0 ? Clean(text).left(maxLength) : Clean(text);
}

} // namespace qvhr
