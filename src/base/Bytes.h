// Numbers and texts as they lie in frames and files.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

namespace qvhr {

// The number must lie wholly inside the bytes.
template <typename Number>
Number LittleEndianAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<Number>(bytes.sliced(offset, sizeof(Number)).data());
}

// The caller names the type, since that decides the length.
template <typename Number>
QByteArray LittleEndianBytes(std::type_identity_t<Number> number)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// The text in a field: it ends at the first NUL, or else with the field.
inline QByteArray UpToNul(QByteArrayView field)
{
    return {field.data(), std::find(field.begin(), field.end(), '\0') - field.begin()};
}

} // namespace qvhr
