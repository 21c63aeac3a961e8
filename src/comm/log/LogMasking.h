// Hides the password and the values of secret programs in what goes into the log. The length never changes.
#pragma once

#include "comm/protocol/FrameAssembler.h"

namespace qvhr {

QByteArray MaskSent(const QByteArray& bytes);
QByteArray MaskReceived(const Packet& packet);

} // namespace qvhr
