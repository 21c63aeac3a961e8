// What the two doorphone screens share.
#pragma once

namespace qvhr {

// The items hold four doorphones; the screens show the first of them.
inline constexpr int ShownDoorphones = 2;

} // namespace qvhr
