// The hundred entries of the system speed dial, which can also be exchanged with a spreadsheet.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

struct ImportError;

class CViewSpeedDial : public CViewFormBase
{
public:
    explicit CViewSpeedDial(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;

    // Both work on what the grids show, so an import is an edit like any other.
    void Import();
    void Export();
    void ShowImportErrors(const std::vector<ImportError>& errors);
    void ShowFileError(TextId message, MessageCode code);

    char m_separator;
};

} // namespace qvhr
