#include "print/format/CellText.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace qvhr {
namespace {

std::optional<QString> ExpandFormat(const QString& text, const TextTable& texts)
{
    static const QRegularExpression pattern(R"(^form\(lng\((\d+)\), *(-?\d+)\)$)");
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return FormatText(texts.GetText(TextId{match.captured(1).toUInt()}), {std::int64_t{match.captured(2).toInt()}});
}

QString ExpandWord(const QString& word, const TextTable& texts)
{
    if (word.startsWith("(form") && word.endsWith(')')) {
        if (const auto formatted = ExpandFormat(word.mid(1).chopped(1), texts))
            return '(' + *formatted + ')';
    }
    static const QRegularExpression pattern(R"(^lng\((\d+)\)$)");
    const auto match = pattern.match(word);
    return match.hasMatch() ? texts.GetText(TextId{match.captured(1).toUInt()}) : word;
}

} // namespace

QString ExpandFixedText(const QString& text, const TextTable& texts)
{
    if (const auto formatted = ExpandFormat(text, texts))
        return *formatted;
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        word = ExpandWord(word, texts);
    return words.join(' ');
}

} // namespace qvhr
