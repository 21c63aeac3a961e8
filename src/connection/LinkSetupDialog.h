// What the two stand-alone set-up dialogs share: they edit one part of the link settings and save the whole on OK.
#pragma once

#include "connection/LinkSettings.h"
#include "framework/DialogBase.h"

namespace qvhr {

class LinkSetupDialog : public DialogBase
{
protected:
    // `settings` changes only when the file has been written.
    LinkSetupDialog(Console& console, LinkSettings& settings) : DialogBase(console), m_settings(settings) {}

    // Without a serial port the dialog says so, and can only be cancelled.
    void LayOut(QWidget* form, bool hasPorts, const ButtonSpecs& buttons);
    // Ends the dialog, or reports a failure under `place` and leaves it open.
    void Save(const LinkSettings& changed, std::uint16_t place);

    LinkSettings& m_settings;
};

} // namespace qvhr
