#include "tools/wizard/CQuickSetupDriver.h"

#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/DataRequest.h"
#include "framework/Messages.h"
#include "texts/Common.h"
#include "texts/Wizard.h"
#include "tools/wizard/CDlgQuickSetup1.h"
#include "tools/wizard/CDlgQuickSetup1_CountryCodeSet.h"
#include "tools/wizard/CDlgQuickSetup2.h"
#include "tools/wizard/CDlgQuickSetup3.h"
#include "tools/wizard/CDlgQuickSetup4.h"
#include "tools/wizard/CDlgQuickSetup5.h"

namespace qvhr {

namespace {

constexpr std::uint16_t RefusedPlace = 0x1402;
constexpr std::uint16_t LinkPlaceAfterCountry = 0x1403;
constexpr std::uint16_t LinkPlace = 0x1404;

// Only between these can the country page move a PBX. They are fewer than the models that may connect to each other.
bool AreNeighbours(ModelCode one, ModelCode other)
{
    const ModelCode lower = std::min(one, other);
    const ModelCode higher = std::max(one, other);
    return (lower == 8 && higher == 9) || (lower == 11 && higher == 16);
}

} // namespace

struct CQuickSetupDriver::Pages {
    Pages(Console& console, QuickSetupRecord& edited)
        : record(edited), welcome(console, edited), plan(console, edited), extensions(console, edited),
          ringing(console, edited), finish(console, edited), country(console, edited)
    {}

    const QuickSetupRecord& record;
    CDlgQuickSetup1 welcome;
    CDlgQuickSetup2 plan;
    CDlgQuickSetup3 extensions;
    CDlgQuickSetup4 ringing;
    CDlgQuickSetup5 finish;
    CDlgQuickSetup1_CountryCodeSet country;
};

CQuickSetupDriver::CQuickSetupDriver(Console& console) : m_console(console) {}

QuickSetupResult CQuickSetupDriver::Run()
{
    QuickSetupRecord record;
    if (!record.LoadDefaults(m_console.Data())) {
        ShowError(m_console, text::QuickSetupFailed, MessageCode{0x01021401});
        return QuickSetupResult::NotWritten;
    }

    const ModelCode pbxModel = m_console.Identity().GetModelIndex();
    m_countryDiffers = pbxModel != m_console.GetModel();
    if (m_countryDiffers && !AreNeighbours(pbxModel, m_console.GetModel()))
        return QuickSetupResult::NotRun;

    Pages pages(m_console, record);
    return RunPages(pages) ? Write(CollectItems(pages)) : QuickSetupResult::NotWritten;
}

bool CQuickSetupDriver::RunPages(Pages& pages) const
{
    std::vector<QuickSetupPage*> steps{&pages.welcome, &pages.plan, &pages.extensions, &pages.ringing, &pages.finish};
    if (m_countryDiffers)
        steps.front() = &pages.country;
    pages.plan.SetPageNumber(m_countryDiffers ? 0 : 1);
    for (QuickSetupPage* page : steps)
        page->SetStartedFromMenu(m_fromMenu);

    for (auto step = steps.begin(); step != steps.end();) {
        const DialogResult result = (*step)->DoModal();
        if (result == DialogResult::Cancel || result == DialogResult::LeaveWizard)
            return false;
        step += result == DialogResult::Back ? -1 : 1;
    }
    return true;
}

ItemSet CQuickSetupDriver::CollectItems(const Pages& pages) const
{
    ItemSet items;
    const auto addIf = [&](bool wanted, const std::vector<ItemId>& ids) {
        if (!wanted)
            return;
        for (const ItemId id : ids)
            items.SetBytes(id, pages.record.items.Bytes(id));
    };
    addIf(!m_countryDiffers && pages.welcome.GetWizardButton(), {item::SystemDataClear});
    addIf(pages.plan.GetPageResult2(), {item::Operator, item::CoAccessDigit, item::ExtensionNumbers});
    addIf(pages.extensions.GetPageResult3(), {item::ExtensionNumbers, item::ExtensionNames});
    addIf(pages.ringing.IsRingingAssigned(), RingingItems());
    addIf(true, {item::DateTime, item::SystemPassword});
    return items;
}

QuickSetupResult CQuickSetupDriver::Write(const ItemSet& items)
{
    // Only what differs from the held items is sent, and after a clear they are no longer what the PBX has.
    if (items.Contains(item::SystemDataClear))
        m_console.Data().ResetItems();

    const DataOutcome outcome = WriteToPbx(m_console, items);
    if (outcome.result == DataResult::Done) {
        ShowInformation(m_console, text::QuickSetupDone);
        m_console.SetWorkState(WorkState::Connected);
        return QuickSetupResult::Written;
    }
    if (outcome.result == DataResult::LinkFailure) {
        m_error = outcome.Error(m_countryDiffers ? LinkPlaceAfterCountry : LinkPlace);
        return QuickSetupResult::LinkFailed;
    }
    if (m_countryDiffers)
        ShowError(m_console, text::GeneralError, outcome.Code(RefusedPlace));
    return QuickSetupResult::NotWritten;
}

} // namespace qvhr
