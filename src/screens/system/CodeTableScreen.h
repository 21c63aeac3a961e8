// The three screens that edit one table of short codes, shown as small grids side by side.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CodeTableScreen : public CViewFormBase
{
protected:
    struct Table {
        ItemId item{};
        CharMask mask = CharMask::Digits;
        int columnWidth = 0;
        StepCode readStep = 0;
        StepCode writeStep = 0;
        MessageCode pasteRefused;
        Checks checks = Checks::WhenChanged;
    };

    CodeTableScreen(Console& console, ScreenNumber screen, const Table& table);

private:
    void Build(FormSection& form) override;

    Table m_table;
};

class CViewSysAccountCodes : public CodeTableScreen
{
public:
    explicit CViewSysAccountCodes(Console& console);

private:
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
};

class CViewSysCarrier : public CodeTableScreen
{
public:
    explicit CViewSysCarrier(Console& console);
};

// The codes after which the PBX inserts a pause.
class CViewSysAutomatic : public CodeTableScreen
{
public:
    explicit CViewSysAutomatic(Console& console);
};

} // namespace qvhr
