// What a screen tells its base: its items, its codes, and when its rules apply.
#pragma once

#include "base/MessageCode.h"
#include "data/ItemSet.h"
#include "framework/Label.h"

#include <array>
#include <variant>

namespace qvhr {

// The three ways to a write. The last is Cancel, with Yes to the question that it asks.
enum class Commit { Ok, Apply, Cancel };

// A code that may differ with the way that was taken.
template <typename Code>
struct ByCommit {
    using Number = std::uint32_t;

    ByCommit(Number all) : ByCommit(all, all, all) {}
    ByCommit(Number ok, Number apply, Number cancel) : codes{Code(ok), Code(apply), Code(cancel)} {}

    Code For(Commit commit) const { return codes[static_cast<std::size_t>(commit)]; }

    std::array<Code, 3> codes;
};

// Names the screen and its step in the report of a failed exchange.
using StepCode = std::uint16_t;

struct Steps {
    StepCode read = 0;
    ByCommit<StepCode> write{0};
    StepCode reread = 0;
};

// When another screen announces `trigger`, this one takes the notice's values and reads `reread` again.
struct Follow {
    ItemId trigger{};
    std::vector<ItemId> reread;
    StepCode step = 0; // where it is not the screen's usual one
};

// Whether the rules are also applied to data that the user has not changed. Each level includes those before it.
enum class Checks {
    WhenChanged,
    OnOkAndApply,
    OnQuery,  // the console counts the screen as having unsaved changes
    OnCancel, // Cancel asks its question
};

struct ScreenSpec {
    ItemSet items;    // read and written, in this order
    ItemSet readOnly; // read behind them
    Steps steps;
    std::vector<Follow> follows;
    std::vector<ItemId> announces; // to the open screens, each after a write that has changed it
    Checks checks = Checks::WhenChanged;
    std::optional<MessageCode> pasteRefused;
};

// A broken rule: its message, and the field or the control that gets the focus.
struct Objection {
    Label text;
    ByCommit<MessageCode> code; // 0 for a message without one
    std::variant<Place, int> focus;
};

} // namespace qvhr
