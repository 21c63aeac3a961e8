// A field is a place in a record and a kind: flag, choice, number or text. It binds to a control or to a grid cell
// alike, and changes the record only when the user edits it or it is told to normalise. So a value that is hidden, or
// that the field cannot show, goes back to the PBX as it came.
#pragma once

#include "controls/CharFilter.h"
#include "data/ItemSet.h"
#include "framework/choices/Choices.h"

#include <functional>
#include <optional>

namespace qvhr {

using Condition = std::function<bool(const ItemSet&)>;

// A number of the record: one place as a rule, or one that is worked out from several.
struct Value {
    using Getter = std::function<int(const ItemSet&)>;
    using Setter = std::function<void(ItemSet&, int)>;

    Value() = default;
    Value(ItemId item) : Value(PlaceOf(item)) {}
    Value(const Place& where);
    // `anchor` is the place by which an objection finds the field.
    Value(Getter getter, Setter setter, std::optional<Place> anchor = {});

    Getter get;
    Setter set;
    std::optional<Place> place;
};

class Field
{
public:
    enum class Kind { NotAvailable, Flag, Choice, Number, Text };
    using ChoiceSource = std::function<Choices(const ItemSet&)>;

    // A setting that this PBX does not have.
    Field() = default;

    friend Field Flag(Value value);
    friend Field Choice(Value value, ChoiceSource choices);
    friend Field Number(Value value, int minimum, int maximum);
    friend Field Text(const Place& place, CharMask mask, int maxLength);

    // As soon as it is read, a flag becomes 0 or 1 and a number comes into its range. The screen then counts as
    // changed.
    Field& Normalised();
    // The same for a choice: a value that the list lacks becomes this one.
    Field& OrElse(int value);
    // A value that the list lacks is shown as this one, and stays until the user picks.
    Field& ShownOrElse(int value);
    // What a choice shows for a value that its list lacks, in place of nothing.
    Field& UnknownAs(std::function<Label(int)> label);
    // A flag is on for every value but 0, not only for 1.
    Field& AnyNonZero();
    // A number below the minimum can be typed, as the start of a longer one. The screen's check must refuse it.
    Field& TypedFreely();
    // A text is masked except while it is edited.
    Field& Secret();
    // The length of a text depends on another field.
    Field& MaxLength(std::function<int(const ItemSet&)> length);
    // Greyed while the condition is false.
    Field& EnabledIf(Condition condition);
    // A greyed cell gets a grey background, which shows even when the cell is empty.
    Field& ShadedWhenGreyed();
    // Asked before a new number is taken; false leaves the old one.
    Field& Confirm(std::function<bool(int)> question);
    // What else follows from an edit that has changed the value.
    Field& OnEdit(std::function<void(ItemSet&)> consequence);

    Kind GetKind() const { return m_kind; }
    const std::optional<Place>& Where() const { return m_value.place; }
    bool IsEnabled(const ItemSet& record) const { return !m_enabled || m_enabled(record); }
    bool IsShadedWhenGreyed() const { return m_shaded; }
    bool IsSecret() const { return m_secret; }
    bool IsTypedFreely() const { return m_typedFreely; }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    Choices GetChoices(const ItemSet& record) const { return m_choices(record); }
    Label UnknownLabel(int value) const { return m_unknown ? m_unknown(value) : Label(); }
    CharFilter Filter(const ItemSet& record) const { return {.mask = m_mask, .maxLength = m_maxLength(record)}; }

    int GetNumber(const ItemSet& record) const { return m_value.get(record); }
    int ShownChoice(const ItemSet& record) const;
    bool IsOn(const ItemSet& record) const;
    std::string GetText(const ItemSet& record) const { return record.Text(m_value.place.value()); }

    void EditNumber(ItemSet& record, int value) const;
    void EditText(ItemSet& record, std::string_view text) const;
    void Normalise(ItemSet& record) const;

private:
    Field(Kind kind, Value value) : m_kind(kind), m_value(std::move(value)) {}

    int NormalValue(const ItemSet& record) const;

    Kind m_kind = Kind::NotAvailable;
    Value m_value;
    ChoiceSource m_choices;
    std::function<Label(int)> m_unknown;
    std::function<int(const ItemSet&)> m_maxLength;
    Condition m_enabled;
    std::function<bool(int)> m_confirm;
    std::function<void(ItemSet&)> m_onEdit;
    CharMask m_mask = CharMask::Any;
    int m_minimum = 0;
    int m_maximum = 0;
    std::optional<int> m_fallback;
    bool m_normalised = false;
    bool m_anyNonZero = false;
    bool m_typedFreely = false;
    bool m_secret = false;
    bool m_shaded = false;
};

Field Flag(Value value);
Field Choice(Value value, Choices choices);
// For a list that depends on the rest of the record.
Field Choice(Value value, Field::ChoiceSource choices);
Field Number(Value value, int minimum, int maximum);
// Without a length the text may fill its place.
Field Text(const Place& place, CharMask mask = CharMask::Any, int maxLength = 0);

} // namespace qvhr
