#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QTest>

namespace qvhr::test {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

void Settle()
{
    // A delivered event can post the next one: a layout request follows a show, a paint follows the layout.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace qvhr::test
