#include "screens/feature/CViewSMS.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/screen/ExtensionRows.h"
#include "screens/feature/CDlgSMSSet.h"
#include "texts/Sms.h"

namespace qvhr {

namespace {
enum ItemKey { CentreNumberKey = 101, CoLinesKey = 102, JacksKey = 103 };
}

CViewSMS::CViewSMS(Console& console)
    : CViewFormBase(console, ScreenNumber::SMS,
                    {.items = {item::SmsCentreNumber, item::SmsCoLocation, item::SmsExtensionLocation},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x9101, .write = 0x9102, .reread = 0x9103},
                     .follows = {FollowExtensionNames()}})
{}

void CViewSMS::Build(FormSection& form)
{
    form.Edit({.control = 1082, .hint = CentreNumberKey, .label = text::SmsCentreNumber},
              Text(PlaceOf(item::SmsCentreNumber), CharMask::DialKeys));
    FormTabs& tabs = form.Group(text::SmsRoutingTable).Tabs(1062);
    m_coLines.emplace(GetForm(), tabs, CoLineBoard());
    m_jacks.emplace(GetForm(), tabs, JackBoard());
}

void CViewSMS::ShowItem(int key)
{
    CViewFormBase::ShowItem(key);
    if (key == CoLinesKey || key == JacksKey) {
        (key == CoLinesKey ? m_coLines : m_jacks)->Focus(0);
        ShowItemHint(key);
    }
}

QString CViewSMS::HintText(int key) const
{
    if ((key == CoLinesKey && m_coLines->IsFocusOnEmptyCell()) || (key == JacksKey && m_jacks->IsFocusOnEmptyCell()))
        return {};
    return CViewFormBase::HintText(key);
}

SmsBoard::Spec CViewSMS::CoLineBoard()
{
    return {
        .members = SmsCoLines(),
        .routingControl = 101,
        .poolControl = 103,
        .hint = CoLinesKey,
        .title = text::SmsCoLines,
        .heading = text::SmsCoLinesHeading,
        .advice = text::SmsDragCoLines,
        .icon = "group-co-line",
        .cellWidth = 90,
        .cellText = [this](int line) { return m_console.Format(text::SmsCoLineCell, line + 1); },
        .open = [this](int line) { AskLocation(*m_coLines, SmsCoLines(), line, text::SmsCoLine); },
    };
}

SmsBoard::Spec CViewSMS::JackBoard()
{
    const SmsMembers jacks = SmsJacks(FittedJacks(m_console.Variant()));
    return {
        .members = jacks,
        .routingControl = 102,
        .poolControl = 104,
        .hint = JacksKey,
        .title = text::SmsJacks,
        .heading = text::SmsJacksHeading,
        .advice = text::SmsDragJacks,
        .icon = "group-extension",
        .cellWidth = 128,
        .cellText =
            [this](int jack) { return m_console.Format(text::SmsJackCell, jack + 1, ExtensionNumber(Record(), jack)); },
        .tipText = [this](int jack) { return ExtensionName(m_console, Record(), jack); },
        .open = [this, jacks](int jack) { AskLocation(*m_jacks, jacks, jack, text::SmsJack); },
    };
}

void CViewSMS::AskLocation(SmsBoard& board, const SmsMembers& members, int member, FormatId<'d'> caption)
{
    CDlgSMSSet dialog(m_console, m_console.Format(caption, member + 1), LocationsOpenTo(Record(), members, member),
                      LocationOf(Record(), members, member));
    if (RunCompanion(dialog) == DialogResult::Ok)
        board.Move(member, dialog.GetLocation());
}

} // namespace qvhr
