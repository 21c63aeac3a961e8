#include "data/PbxIdentity.h"

#include "base/ConsoleTypes.h"

namespace qvhr {
namespace {

bool StoreUnlessBlank(QString& member, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        member = trimmed;
    return !trimmed.isEmpty();
}

} // namespace

bool PbxIdentity::SetModelIndex(int index)
{
    if (!IsValidModel(index))
        return false;
    m_modelIndex = index;
    return true;
}

bool PbxIdentity::SetTextA(const QString& text)
{
    return StoreUnlessBlank(m_textA, text);
}

bool PbxIdentity::SetTextB(const QString& text)
{
    return StoreUnlessBlank(m_textB, text);
}

void PbxIdentity::SetKind(int pbxType)
{
    if (pbxType >= 0 && pbxType <= static_cast<int>(PbxType::Larger))
        m_kind = pbxType;
}

} // namespace qvhr
