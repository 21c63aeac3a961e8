// Lines of separated fields, as in language files, reply lines and CSV files. A field that begins with a double quote
// runs to the closing quote and may hold the separator; two quotes inside it stand for one. A line feed or a zero
// byte ends the line.
#pragma once

#include <QByteArrayList>

#include <optional>

namespace qvhr {

// One character or a text of several.
struct Separator {
    Separator(char character) : text(1, character) {}
    Separator(const char* characters) : text(characters) {}
    Separator(QByteArray characters) : text(std::move(characters)) {}

    QByteArray text;
};

// All the fields, without their quotes. Even an empty line has one.
QByteArrayList SplitDelimitedFields(QByteArrayView line, const Separator& separator);

// The line of these fields, each quoted when it needs to be.
QByteArray JoinDelimitedFields(const QByteArrayList& fields, const Separator& separator);

// The field at `index`, counted from 0. Nothing when it is missing or empty.
std::optional<QByteArray> GetDelimitedField(QByteArrayView line, int index, const Separator& separator);

QByteArray QuoteFieldIfNeeded(QByteArrayView value, const Separator& separator);

} // namespace qvhr
