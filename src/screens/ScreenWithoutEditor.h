// The screens whose settings this version cannot edit. They open, say so, and hold no items.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class ScreenWithoutEditor : public CViewFormBase
{
protected:
    ScreenWithoutEditor(Console& console, ScreenNumber screen);

    void Build(FormSection& form) override;
};

template <ScreenNumber Number>
class NumberedScreenWithoutEditor : public ScreenWithoutEditor
{
public:
    explicit NumberedScreenWithoutEditor(Console& console) : ScreenWithoutEditor(console, Number) {}
};

using CViewExtFeature = NumberedScreenWithoutEditor<ScreenNumber::ExtFeature>;
using CViewExtFlexible = NumberedScreenWithoutEditor<ScreenNumber::ExtFlexible>;
using CViewExtDSS = NumberedScreenWithoutEditor<ScreenNumber::ExtDSS>;
using CViewCoLineMode = NumberedScreenWithoutEditor<ScreenNumber::CoLineMode>;
using CViewCOIncoming = NumberedScreenWithoutEditor<ScreenNumber::COIncoming>;
using CViewCODetail = NumberedScreenWithoutEditor<ScreenNumber::CODetail>;
using CViewCODRD = NumberedScreenWithoutEditor<ScreenNumber::CODRD>;
using CViewCOLocalCarrier = NumberedScreenWithoutEditor<ScreenNumber::COLocalCarrier>;
using CViewTRSClass = NumberedScreenWithoutEditor<ScreenNumber::TRSClass>;
using CViewTRSDeniedCode = NumberedScreenWithoutEditor<ScreenNumber::TRSDeniedCode>;
using CViewTRSExceptionCode = NumberedScreenWithoutEditor<ScreenNumber::TRSExceptionCode>;
using CViewTRSEmergency = NumberedScreenWithoutEditor<ScreenNumber::TRSEmergency>;
using CViewARSCommon = NumberedScreenWithoutEditor<ScreenNumber::ARSCommon>;
using CViewARSRoutePlan = NumberedScreenWithoutEditor<ScreenNumber::ARSRoutePlan>;
using CViewARSItemisedBill = NumberedScreenWithoutEditor<ScreenNumber::ARSItemisedBill>;

} // namespace qvhr
