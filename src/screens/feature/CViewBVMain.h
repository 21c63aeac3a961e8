// Which extensions have the built-in voice message feature, with their resources and access codes.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewBVMain : public CViewFormBase
{
public:
    explicit CViewBVMain(Console& console);

private:
    void Build(FormSection& form) override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
};

} // namespace qvhr
