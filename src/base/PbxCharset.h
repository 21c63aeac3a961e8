// Converts names between the model's code page and the PBX's own character codes. Both directions stop at a zero
// byte and drop what has no code, and some letters share a code, so a name need not come back as it went.
#pragma once

#include "base/ConsoleTypes.h"

#include <QByteArray>

namespace qvhr {

QByteArray ConvertToPbxCharset(ModelCode model, QByteArrayView text);
QByteArray ConvertFromPbxCharset(ModelCode model, QByteArrayView codes);

// Whether the PBX can hold this byte of the model's code page.
bool HasPbxCode(ModelCode model, char byte);

} // namespace qvhr
