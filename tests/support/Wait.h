// Waiting in tests, with the event loop turning.
#pragma once

#include <chrono>
#include <functional>

namespace qvhr::test {

// False when the condition did not come true. The limit only ends a test that has failed, so it is generous.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

// Delivers everything that has been posted, deferred deletions included.
void Settle();

} // namespace qvhr::test
