// A screen that only notes what the other screens announce.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr::test {

class NoticeListener : public CViewFormBase
{
public:
    // Opens at once, holding `items` and listening for `triggers`.
    NoticeListener(Console& console, const std::vector<ItemId>& triggers, ItemSet items = {})
        : CViewFormBase(console, ScreenNumber::ExtFeature, SpecFor(triggers, std::move(items)))
    {
        if (!Open())
            throw std::runtime_error("The listener did not open");
    }

    // The items that have been announced since the last call.
    std::vector<ItemId> TakeHeard() { return std::exchange(m_heard, {}); }
    using CViewFormBase::Record;

private:
    static ScreenSpec SpecFor(const std::vector<ItemId>& triggers, ItemSet items)
    {
        ScreenSpec spec{.items = std::move(items), .readOnly = ItemSet(triggers)};
        for (const ItemId trigger : triggers)
            spec.follows.push_back({trigger, {trigger}});
        return spec;
    }

    void Build(FormSection&) override {}

    // Only a read that follows a notice is made without messages.
    DataResult LoadScreenData(ItemSet& items, bool showErrors) override
    {
        if (!showErrors)
            m_heard.push_back(items.Ids().front());
        return CViewFormBase::LoadScreenData(items, showErrors);
    }

    std::vector<ItemId> m_heard;
};

} // namespace qvhr::test
