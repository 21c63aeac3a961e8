// The extension numbers that each of a model's three numbering plans gives and allows, from the file DefPlanExt.
#pragma once

#include "base/ConsoleTypes.h"

#include <QByteArrayView>

#include <array>
#include <variant>

namespace qvhr {

struct NumberRange {
    int first = 0;
    int last = 0;

    bool Contains(int number) const { return first <= number && number <= last; }
    bool operator==(const NumberRange&) const = default;
};

struct NumberingPlan {
    NumberRange defaults;  // of jacks 01 to 24, in turn
    NumberRange available; // what the user may give

    bool operator==(const NumberingPlan&) const = default;
};

// Plan 1 comes first.
using NumberingPlans = std::array<NumberingPlan, 3>;

enum class PlanFileError {
    NotOpened,
    NoCount,
    BadRecord, // the model's plans are missing, cut short or senseless
};

using PlanFileResult = std::variant<NumberingPlans, PlanFileError>;

PlanFileResult DecodeNumberingPlans(QByteArrayView file, ModelCode model);
PlanFileResult LoadNumberingPlans(ModelCode model);

} // namespace qvhr
