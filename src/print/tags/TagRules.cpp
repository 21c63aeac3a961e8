#include "print/tags/TagRules.h"

#include "data/ClockText.h"
#include "texts/Common.h"
#include "texts/System.h"

namespace qvhr::tags {
namespace {

QString FormatPrintTime(const std::optional<QTime>& time, const TextTable& texts)
{
    if (!time)
        return texts.GetText(text::NotAvailable);
    const int hour = (time->hour() + 11) % 12 + 1;
    return texts.GetText(text::ScheduleHalfDays[IsAfternoon(*time) ? 1 : 0]) +
           QString::asprintf(" %02d:%02d", hour, time->minute());
}

} // namespace

Source Source::OneOf(std::vector<ItemId> items, CellIndex which, CellIndex record, CellIndex field)
{
    Source source(items.front(), std::move(record), std::move(field));
    source.m_items = std::move(items);
    source.m_which = std::move(which);
    return source;
}

Source Source::Field(int field) const
{
    Source other = *this;
    other.m_field = field;
    return other;
}

Place Source::PlaceFor(const TagCell& cell) const
{
    return PlaceOf(m_items.at(m_which.Of(cell)), m_record.Of(cell), m_field.Of(cell));
}

Rule Fixed(Label label)
{
    return [=](const ScreenValues& values, const TagCell&) { return label.Resolve(values.texts); };
}

Rule Blank()
{
    return Fixed({});
}

Rule NotAvailable()
{
    return Fixed(text::NotAvailable);
}

Rule Choice(Source source, Choices choices)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return choices.TextOf(values.Number(source.PlaceFor(cell)), values.texts);
    };
}

Rule Choice(Source source, std::function<Choices(ModelCode)> choices)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return Choice(source, choices(values.model))(values, cell);
    };
}

Rule Number(Source source)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return QString::number(values.Number(source.PlaceFor(cell)));
    };
}

Rule Numbered(Source source, FormatId<'d'> format, int offset)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return values.texts.Format(format, qint64{values.Number(source.PlaceFor(cell))} + offset);
    };
}

Rule NumberedOrNone(Source source, FormatId<'d'> format, TextId none)
{
    return ByValue(source, {{{0}, Fixed(none)}}, Numbered(source, format));
}

Rule Counter(CellIndex number, FormatId<'d'> format)
{
    return
        [=](const ScreenValues& values, const TagCell& cell) { return values.texts.Format(format, number.Of(cell)); };
}

Rule Text(Source source)
{
    return [=](const ScreenValues& values, const TagCell& cell) { return values.Text(source.PlaceFor(cell)); };
}

Rule Time(Source source)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return FormatPrintTime(DecodeClockTime(values.items.Text(source.PlaceFor(cell))), values.texts);
    };
}

Rule Extension(CellIndex extension)
{
    return [=](const ScreenValues& values, const TagCell& cell) { return values.FormatExtension(extension.Of(cell)); };
}

Rule ExtensionJack(CellIndex extension)
{
    return
        [=](const ScreenValues& values, const TagCell& cell) { return values.FormatExtensionJack(extension.Of(cell)); };
}

Rule JackNamedBy(Source source)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return values.FormatExtensionJack(ExtensionOfJack(values.Number(source.PlaceFor(cell))));
    };
}

Rule ByValue(Source source, std::vector<Case> cases, Rule otherwise)
{
    return [=](const ScreenValues& values, const TagCell& cell) -> Printed {
        const int value = values.Number(source.PlaceFor(cell));
        for (const Case& candidate : cases) {
            if (std::ranges::find(candidate.values, value) != candidate.values.end())
                return candidate.rule(values, cell);
        }
        return otherwise ? otherwise(values, cell) : std::nullopt;
    };
}

Rule Joined(Rule first, const QString& separator, Rule second)
{
    return [=](const ScreenValues& values, const TagCell& cell) -> Printed {
        const Printed head = first(values, cell);
        const Printed tail = second(values, cell);
        if (!head || !tail)
            return std::nullopt;
        return *head + separator + *tail;
    };
}

} // namespace qvhr::tags
