#include "framework/screen/Field.h"

#include <algorithm>

namespace qvhr {

Value::Value(const Place& where)
    : Value([where](const ItemSet& record) { return record.Number(where); },
            [where](ItemSet& record, int value) { record.SetNumber(where, value); }, where)
{}

Value::Value(Getter getter, Setter setter, std::optional<Place> anchor)
    : get(std::move(getter)), set(std::move(setter)), place(anchor)
{}

Field Flag(Value value)
{
    return {Field::Kind::Flag, std::move(value)};
}

Field Choice(Value value, Choices choices)
{
    return Choice(std::move(value), [choices = std::move(choices)](const ItemSet&) { return choices; });
}

Field Choice(Value value, Field::ChoiceSource choices)
{
    Field field(Field::Kind::Choice, std::move(value));
    field.m_choices = std::move(choices);
    return field;
}

Field Number(Value value, int minimum, int maximum)
{
    Field field(Field::Kind::Number, std::move(value));
    field.m_minimum = minimum;
    field.m_maximum = maximum;
    return field;
}

Field Text(const Place& place, CharMask mask, int maxLength)
{
    Field field(Field::Kind::Text, place);
    field.m_mask = mask;
    return field.MaxLength([length = maxLength > 0 ? maxLength : place.width](const ItemSet&) { return length; });
}

Field& Field::Normalised()
{
    m_normalised = true;
    return *this;
}

Field& Field::OrElse(int value)
{
    return ShownOrElse(value).Normalised();
}

Field& Field::ShownOrElse(int value)
{
    m_fallback = value;
    return *this;
}

Field& Field::UnknownAs(std::function<Label(int)> label)
{
    m_unknown = std::move(label);
    return *this;
}

Field& Field::AnyNonZero()
{
    m_anyNonZero = true;
    return *this;
}

Field& Field::TypedFreely()
{
    m_typedFreely = true;
    return *this;
}

Field& Field::Secret()
{
    m_secret = true;
    return *this;
}

Field& Field::MaxLength(std::function<int(const ItemSet&)> length)
{
    m_maxLength = std::move(length);
    return *this;
}

Field& Field::EnabledIf(Condition condition)
{
    m_enabled = std::move(condition);
    return *this;
}

Field& Field::ShadedWhenGreyed()
{
    m_shaded = true;
    return *this;
}

Field& Field::Confirm(std::function<bool(int)> question)
{
    m_confirm = std::move(question);
    return *this;
}

Field& Field::OnEdit(std::function<void(ItemSet&)> consequence)
{
    m_onEdit = std::move(consequence);
    return *this;
}

int Field::ShownChoice(const ItemSet& record) const
{
    const int stored = GetNumber(record);
    return m_fallback && !GetChoices(record).IndexOf(stored) ? *m_fallback : stored;
}

bool Field::IsOn(const ItemSet& record) const
{
    return m_anyNonZero ? GetNumber(record) != 0 : GetNumber(record) == 1;
}

void Field::EditNumber(ItemSet& record, int value) const
{
    if (value == GetNumber(record) || (m_confirm && !m_confirm(value)))
        return;
    m_value.set(record, value);
    if (m_onEdit)
        m_onEdit(record);
}

void Field::EditText(ItemSet& record, std::string_view text) const
{
    if (text == GetText(record))
        return;
    record.SetText(m_value.place.value(), text);
    if (m_onEdit)
        m_onEdit(record);
}

void Field::Normalise(ItemSet& record) const
{
    if (m_normalised)
        m_value.set(record, NormalValue(record));
}

int Field::NormalValue(const ItemSet& record) const
{
    const int stored = GetNumber(record);
    switch (m_kind) {
    case Kind::Flag:
        return IsOn(record) ? 1 : 0;
    case Kind::Choice:
        return ShownChoice(record);
    default:
        return std::clamp(stored, m_minimum, m_maximum);
    }
}

} // namespace qvhr
