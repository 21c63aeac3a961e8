// The seeded chance behind the soak tests, and how long they go on.
#pragma once

#include <QRandomGenerator>

#include <iterator>

namespace qvhr::test {

class Dice
{
public:
    explicit Dice(quint32 seed) : m_generator(seed) {}

    int Below(qsizetype limit) { return m_generator.bounded(static_cast<int>(std::max<qsizetype>(limit, 1))); }
    bool OneIn(int times) { return Below(times) == 0; }

    template <class Range>
    auto Among(const Range& range)
    {
        return *std::next(std::begin(range), Below(std::ssize(range)));
    }
    template <class Value>
    Value Among(std::initializer_list<Value> values)
    {
        return values.begin()[Below(std::ssize(values))];
    }

private:
    QRandomGenerator m_generator;
};

// scripts/soak.sh sets these variables; without them the run is a short one.
inline int SoakSetting(const char* variable, int shortRun)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : shortRun;
}

inline quint32 SoakSeed()
{
    return static_cast<quint32>(SoakSetting("QVHR_SOAK_SEED", 1));
}

} // namespace qvhr::test
