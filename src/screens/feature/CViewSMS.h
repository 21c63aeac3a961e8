// SMS message waiting: the number of the SMS centre, and the locations of the CO lines and extension jacks.
#pragma once

#include "framework/screen/CViewFormBase.h"
#include "screens/feature/SmsBoard.h"

namespace qvhr {

class CViewSMS : public CViewFormBase
{
public:
    explicit CViewSMS(Console& console);

private:
    void Build(FormSection& form) override;
    void ShowItem(int key) override;
    QString HintText(int key) const override;

    SmsBoard::Spec CoLineBoard();
    SmsBoard::Spec JackBoard();
    void AskLocation(SmsBoard& board, const SmsMembers& members, int member, FormatId<'d'> caption);

    std::optional<SmsBoard> m_coLines;
    std::optional<SmsBoard> m_jacks;
};

} // namespace qvhr
