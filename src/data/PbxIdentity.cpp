#include "data/PbxIdentity.h"

namespace qvhr {
namespace {

constexpr int LastModel = 26;
constexpr int LastKind = 2;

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
    if (index < 0 || index > LastModel)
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
    if (pbxType >= 0 && pbxType <= LastKind)
        m_kind = pbxType;
}

} // namespace qvhr
