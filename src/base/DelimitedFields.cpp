#include "base/DelimitedFields.h"

#include <algorithm>
#include <vector>

namespace qvhr {

namespace {

constexpr char Quote = '"';

struct Field {
    QByteArray value;
    qsizetype end = 0; // of its place in the line, quotes included
};

// Reads the quoted part of a field and moves `position` behind its closing quote, or to the end when there is none.
QByteArray ReadQuoted(QByteArrayView line, qsizetype& position)
{
    QByteArray value;
    ++position;
    while (position < line.size()) {
        const char character = line[position++];
        if (character == Quote) {
            if (position == line.size() || line[position] != Quote)
                break;
            ++position;
        }
        value += character;
    }
    return value;
}

Field ReadDelimitedField(QByteArrayView line, qsizetype begin, const Separator& separator)
{
    Field field;
    qsizetype position = begin;
    const bool quoted = line.sliced(begin).startsWith(Quote);
    if (quoted)
        field.value = ReadQuoted(line, position);
    const qsizetype next = separator.text.isEmpty() ? -1 : line.indexOf(separator.text, position);
    field.end = next < 0 ? line.size() : next;
    if (!quoted)
        field.value = line.sliced(begin, field.end - begin).toByteArray();
    return field;
}

std::vector<Field> ReadFields(QByteArrayView text, const Separator& separator)
{
    const auto end = std::find_if(text.begin(), text.end(), [](char byte) { return byte == '\n' || byte == '\0'; });
    const QByteArrayView line = text.first(end - text.begin());
    std::vector fields{ReadDelimitedField(line, 0, separator)};
    while (fields.back().end < line.size())
        fields.push_back(ReadDelimitedField(line, fields.back().end + separator.text.size(), separator));
    return fields;
}

} // namespace

QByteArrayList SplitDelimitedFields(QByteArrayView line, const Separator& separator)
{
    QByteArrayList values;
    for (const Field& field : ReadFields(line, separator))
        values << field.value;
    return values;
}

QByteArray JoinDelimitedFields(const QByteArrayList& fields, const Separator& separator)
{
    QByteArrayList quoted;
    for (const QByteArray& field : fields)
        quoted << QuoteFieldIfNeeded(field, separator);
    return quoted.join(separator.text);
}

std::optional<QByteArray> GetDelimitedField(QByteArrayView line, int index, const Separator& separator)
{
    const QByteArray value = SplitDelimitedFields(line, separator).value(index);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

QByteArray QuoteFieldIfNeeded(QByteArrayView value, const Separator& separator)
{
    QByteArray field = value.toByteArray();
    if (!field.contains(Quote) && !field.contains(separator.text))
        return field;
    return Quote + field.replace(Quote, "\"\"") + Quote;
}

} // namespace qvhr
