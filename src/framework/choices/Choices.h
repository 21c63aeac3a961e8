// A list of stored values with their texts. Each list is written once and serves the screens, the wizard and the
// printout: as a run of texts where the values count up from 0, else as a function in a header beside this one.
#pragma once

#include "framework/Label.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace qvhr {

struct Option {
    int value = 0;
    Label label;
};

class Choices
{
public:
    Choices() = default;
    Choices(std::initializer_list<Option> options) : m_options(options) {}
    // For values that count up from `firstValue`.
    Choices(TextRun texts, int firstValue = 0);

    // The numbers `first` to `last` in a text, for values that count up from `firstValue`.
    static Choices Numbered(FormatId<'d'> format, int first, int last, int firstValue);

    void Add(int value, Label label) { m_options.push_back({value, std::move(label)}); }
    Choices operator+(const Choices& more) const;
    // The options of these values, which the list must have, in the order given.
    Choices Only(std::initializer_list<int> values) const;

    const std::vector<Option>& Options() const { return m_options; }
    std::optional<int> IndexOf(int value) const;
    QStringList Texts(const TextTable& texts) const;
    // Nothing for a value that the list lacks.
    std::optional<QString> TextOf(int value, const TextTable& texts) const;

private:
    std::vector<Option> m_options;
};

} // namespace qvhr
