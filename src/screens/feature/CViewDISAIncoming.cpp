#include "screens/feature/CViewDISAIncoming.h"

#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Disa.h"

namespace qvhr {

CViewDISAIncoming::CViewDISAIncoming(Console& console)
    : CViewFormBase(console, ScreenNumber::DISAIncoming,
                    {.items = {item::DisaIncomingExtensions},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x8602, .write = 0x8603, .reread = 0x8604},
                     .follows = {FollowExtensionNames()},
                     .pasteRefused = MessageCode{0x01208601}})
{}

void CViewDISAIncoming::Build(FormSection& form)
{
    form.Caption(text::DisaIncomingTitle);
    form.Grid({.control = 101, .rows = ShownExtensions, .hint = 100})
        .Column({.width = 270, .alignment = Qt::AlignLeft, .pasteGroup = 1},
                [](int extension) {
                    return Flag(PlaceOf(item::DisaIncomingExtensions, extension)).AnyNonZero().Normalised();
                })
        .Captioned([this](int extension) {
            return JackLabel(GetForm(), extension, text::DisaIncomingNamedJack, text::DisaIncomingJack);
        });
}

} // namespace qvhr
