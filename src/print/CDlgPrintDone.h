// Tells the user that the pages are being produced.
#pragma once

#include "framework/DialogBase.h"

#include <functional>

namespace qvhr {

class CDlgPrintDone : public DialogBase
{
public:
    // `print` is called once the dialog shows, and the dialog ends by itself afterwards.
    CDlgPrintDone(Console& console, std::function<void()> print);

protected:
    void OnInitDialog() override;
    void OnCancel() override;

private:
    void Print();

    std::function<void()> m_print;
    bool m_started = false;
};

} // namespace qvhr
