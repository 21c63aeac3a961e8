#include "base/FormatText.h"

#include <QRegularExpression>

#include <algorithm>

namespace qvhr {

namespace {

// Keeps a damaged language file from asking for gigabytes of padding.
constexpr int WidestField = 256;

QString Convert(const FormatArgument& argument, QChar conversion, int width, bool zeroFilled)
{
    if (const auto* text = std::get_if<QString>(&argument))
        return text->rightJustified(width);

    const std::int64_t number = std::get<std::int64_t>(argument);
    const QChar fill = zeroFilled ? u'0' : u' ';
    if (conversion.toLower() != u'x')
        return QString("%1").arg(number, width, 10, fill);
    const auto bits = number < 0 ? static_cast<std::uint32_t>(number) : static_cast<std::uint64_t>(number);
    const QString digits = QString::number(bits, 16).rightJustified(width, fill);
    return conversion == u'X' ? digits.toUpper() : digits;
}

} // namespace

QString FormatText(const QString& format, std::initializer_list<FormatArgument> arguments)
{
    // scripts/make_texts.py finds the placeholders by the same pattern.
    static const QRegularExpression placeholder("%%|%(0?)([0-9]*)l?([duxXs])");

    QString result;
    qsizetype copied = 0;
    auto argument = arguments.begin();
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        result += QStringView(format).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.capturedView() == u"%%") {
            result += u'%';
        } else if (argument == arguments.end()) {
            result += match.capturedView();
        } else {
            const int width = std::min(match.capturedView(2).toInt(), WidestField);
            result += Convert(*argument++, match.capturedView(3).front(), width, match.capturedLength(1) > 0);
        }
    }
    return result + format.mid(copied);
}

} // namespace qvhr
